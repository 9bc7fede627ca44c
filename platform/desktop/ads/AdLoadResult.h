#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/ads/AdCatalog.h"

namespace wl {

class Sprite;

// How one load of the desktop ad SDK ended, with what the ad it found needs on screen.
struct AdLoadResult {
    bool ok = false;
    int code = 0;
    std::string message;
    // Empty when the request succeeded without an ad.
    std::optional<AdCatalog::Entry> entry;
    std::shared_ptr<Sprite> picture;
    AdCatalog::App app;
    int interactionType = 0;
    // The outcomes drawn for this ad: how its app download ends, what its reward check says.
    bool downloadFails = false;
    bool rewardVerified = true;
};

}  // namespace wl
