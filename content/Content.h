#pragma once
#include <cstdint>
#include <string>

namespace wl {

// One manifest entry. A plain value: every download works on its own copy.
struct Content {
    std::string name;
    float version = 0;
    std::string url;
    bool downloaded = false;
    uint64_t crc32 = 0;  // 0: no comparison
    float prize = 1;
    float progress = 0;  // 0..1 while downloading, 1 saved, -1 failed

    bool operator==(const Content&) const = default;
};

}  // namespace wl
