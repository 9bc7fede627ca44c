/*
 * Copies a PNG into the user's pictures folder under a name not yet taken there. Insert checks the
 * source, finds and creates the folder, reads the whole file and only then picks a name and
 * writes; each failure is logged and gives an empty path.
 */
#include "platform/desktop/device/DesktopMediaStore.h"

#include <filesystem>
#include <system_error>

#include "platform/desktop/device/XdgPicturesDir.h"
#include "platform/engine/core/Log.h"
#include "platform/services/DataDirectory.h"

namespace wl {

DesktopMediaStore::DesktopMediaStore(XdgDataHome::Env env)
    : JavaObject(kClass), env_(std::move(env)) {
    // The Java caller gets no result; the path is only for direct callers of Insert.
    Bind<std::string>("Insert", [this](const std::string& path) { Insert(path); });
}

std::string DesktopMediaStore::Insert(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path source(path);
    // The comparison below is case-sensitive, so "a.PNG" is refused.
    std::string name = source.filename().string();
    // Only a regular PNG file is added, under a plain name.
    if (!fs::is_regular_file(source, ec) || !DataDirectory::IsSafeName(name) ||
        source.extension() != ".png") {
        Log::Error("MediaStore: not a PNG file: {0}", path);
        return {};
    }
    std::string pictures = XdgPicturesDir::Locate(env_);
    if (pictures.empty()) {
        Log::Error("MediaStore: no pictures folder (HOME is not set)");
        return {};
    }
    const fs::path folder = fs::path(pictures) / kFolder;
    fs::create_directories(folder, ec);
    // A folder that already exists is not an error and leaves ec clear, so ec is tested and not
    // the return value.
    if (ec) {
        Log::Error("MediaStore: cannot create {0}: {1}", folder.string(), ec.message());
        return {};
    }
    std::string bytes;
    if (!DataDirectory::ReadFile(path, bytes)) {
        Log::Error("MediaStore: cannot read {0}", path);
        return {};
    }
    const std::string stem = source.stem().string();
    fs::path target = folder / name;
    // With photo.png and photo-2.png present, n goes to 3 and the copy becomes photo-3.png.
    for (int n = 2; fs::exists(target, ec); ++n) target = folder / (stem + "-" + std::to_string(n) + ".png");
    if (!DataDirectory::WriteFileAtomic(target.string(), bytes)) {
        Log::Error("MediaStore: cannot write {0}", target.string());
        return {};
    }
    Log::Info("MediaStore: {0}", target.string());
    return target.string();
}

}  // namespace wl
