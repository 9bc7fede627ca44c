// The settings file as a damaged or hostile disk might hold it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/desktop/device/FileSettingsStore.h"
#include "platform/engine/core/Log.h"

namespace {

struct Dir {
    std::string path;
    Dir() {
        wl::Log::SetStdout(false);
        // In memory where there is a tmpfs: the store syncs every write.
        char shm[] = "/dev/shm/wl-settings-fuzz-XXXXXX";
        char tmp[] = "/tmp/wl-settings-fuzz-XXXXXX";
        const char* tmpl = ::mkdtemp(shm) ? shm : ::mkdtemp(tmp);
        if (!tmpl) __builtin_trap();
        path = tmpl;
    }
    ~Dir() { std::filesystem::remove_all(path); }
};

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Dir dir;
    const std::string path = dir.path + "/" + wl::FileSettingsStore::kFileName;
    std::filesystem::remove(path + wl::FileSettingsStore::kDamagedSuffix);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    wl::FileSettingsStore first(dir.path);
    // Whatever was read, what the store writes back must read again as the same values.
    first.SetInt("fuzz.probe", 7);
    const std::string written = Read(path);
    wl::FileSettingsStore second(dir.path);
    if (std::filesystem::exists(path + wl::FileSettingsStore::kDamagedSuffix) &&
        Read(path + wl::FileSettingsStore::kDamagedSuffix) == written)
        __builtin_trap();  // our own file taken for a damaged one
    if (second.GetInt("fuzz.probe", 0) != 7) __builtin_trap();
    second.SetInt("fuzz.probe", 7);
    if (Read(path) != written) __builtin_trap();  // a value lost or changed on the way round
    return 0;
}
