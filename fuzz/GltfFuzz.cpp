// glTF models (.gltf JSON or .glb) from arbitrary bytes, under tight limits, with a resolver
// that serves one small file: the loader must fail cleanly or build a model that instantiates.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/core/Log.h"
#include "platform/engine/model/GltfLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = [] {
        wl::Log::SetStdout(false);
        return true;
    }();
    (void)once;
    wl::GltfLimits limits;
    limits.maxTotalBytes = 1 << 20;
    limits.maxJsonValues = 100'000;
    limits.maxAccessorCount = 100'000;
    limits.maxVertices = 100'000;
    limits.maxIndices = 300'000;
    limits.maxNodes = 1000;
    limits.maxAnimationKeys = 100'000;
    limits.maxImageBytes = 1 << 16;
    // "a.bin" is 64 bytes of a counting pattern; nothing else exists.
    auto files = [](const std::string& path, size_t maxBytes) -> wl::Result<std::vector<uint8_t>> {
        if (path != "a.bin" || maxBytes < 64) return wl::Failure("no file " + path);
        std::vector<uint8_t> bytes(64);
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i);
        return bytes;
    };
    auto model = wl::GltfLoader::Parse(std::span<const uint8_t>(data, size), "fuzz", files, limits);
    if (!model) {
        (void)model.error().size();
        return 0;
    }
    auto root = (*model)->Instantiate();
    (void)root->children().size();
    return 0;
}
