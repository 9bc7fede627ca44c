#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/bundle/BundleDocument.h"

namespace wl {

// What a bundle's archive holds once read into memory: its document and the bytes of every
// media entry by entry name. Made on a worker thread, handed whole to the main thread.
struct BundleContents {
    BundleDocument document;
    std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>> media;
    uint64_t mediaBytes = 0;
};

}  // namespace wl
