#pragma once
#include <string>

#include "platform/services/ads/AdSlot.h"

namespace wl {

// One load the desktop ad SDK was asked for: the loader call and its slot.
struct AdRequest {
    std::string call;
    AdSlot slot;
};

}  // namespace wl
