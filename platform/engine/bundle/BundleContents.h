#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/bundle/BundleDocument.h"
#include "platform/engine/model/GltfModel.h"

namespace wl {

// What a bundle's archive holds once read into memory: its document, the bytes of every media
// entry by entry name, and its glTF models read from them. Made on a worker thread, handed
// whole to the main thread.
struct BundleContents {
    BundleDocument document;
    std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>> media;
    std::map<std::string, std::shared_ptr<const GltfModel>> models;
    uint64_t mediaBytes = 0;
};

}  // namespace wl
