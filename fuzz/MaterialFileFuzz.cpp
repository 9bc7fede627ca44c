// Material files (shader, queue and named properties) from arbitrary JSON text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/core/Log.h"
#include "platform/engine/world/MaterialFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = [] {
        wl::Log::SetStdout(false);
        return true;
    }();
    (void)once;
    auto m = wl::MaterialFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (m) (void)m->properties().size();
    else (void)m.error().size();
    return 0;
}
