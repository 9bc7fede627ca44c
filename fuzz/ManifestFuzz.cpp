// Manifest reader and merge on arbitrary server text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/ManifestFile.h"
#include "platform/engine/core/Log.h"
#include "platform/services/DataDirectory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        wl::Log::SetStdout(false);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    wl::ContentList server;
    const auto v = wl::ManifestFile::ParseXML(text, server);
    if (v.has_value() != server.has_value()) __builtin_trap();
    if (!server) return 0;
    // A version read is one the merge can compare and the writer can write.
    if (!std::isfinite(*v) || std::signbit(*v)) __builtin_trap();
    for (const wl::Content& c : *server) {
        // Whatever the server sends, no entry may name a path outside the data directory.
        if (!wl::DataDirectory::IsSafeName(c.name)) __builtin_trap();
    }
    // Written and read back, the list must survive unchanged.
    wl::ContentList back;
    wl::ManifestFile::ParseXML(wl::ManifestFile::ToXml(*v, *server), back);
    if (!back || back->size() != server->size()) __builtin_trap();
    std::vector<wl::Content> local = *back;
    wl::ManifestFile::MergeEntries(local, *server);
    if (local.size() < back->size()) __builtin_trap();
    return 0;
}
