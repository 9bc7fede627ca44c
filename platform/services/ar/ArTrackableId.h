#pragma once
#include <cstdint>
#include <string>

namespace wl {

// Names one detection of a trackable (a plane) for as long as the session tracks it; a plane
// found again by a later session has a new id. Zero is no trackable.
struct ArTrackableId {
    uint64_t value = 0;

    bool valid() const { return value != 0; }
    bool operator==(const ArTrackableId&) const = default;
    bool operator<(const ArTrackableId& o) const { return value < o.value; }
    std::string ToString() const { return std::to_string(value); }
};

}  // namespace wl
