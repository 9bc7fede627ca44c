#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Result.h"

namespace wl {

// The house ads the desktop ad SDK serves, read from "ads.json" in a folder of the sample
// content: one entry per ad slot, with the kind of ad the slot serves and its picture beside
// the file.
//   {"app": {"name": ..., "file": ..., "bytes": N},
//    "ads": [{"slot": "wordlark-splash", "kind": "splash", "picture": "splash.png",
//             "title": ..., "landing": ..., "seconds": 5, "reward": {"name": ..., "amount": 3}}]}
class AdCatalog {
public:
    static constexpr const char* kFile = "ads.json";
    // Kinds of slot.
    static constexpr const char* kSplash = "splash";
    static constexpr const char* kBanner = "banner";
    static constexpr const char* kInterstitial = "interstitial";
    static constexpr const char* kFeed = "feed";
    static constexpr const char* kReward = "reward";
    static constexpr const char* kFullScreen = "fullscreen";

    struct Entry {
        std::string slot;
        std::string kind;
        std::string picture;  // full path, inside the folder
        std::string title;
        std::string landing;
        int seconds = 5;  // count-down of splashes, length of videos
        std::string rewardName;
        int rewardAmount = 0;
    };
    // The app that download-type ads install.
    struct App {
        std::string name = "Wordlark";
        std::string file = "wordlark.apk";
        int64_t bytes = 8 << 20;
    };

    // Reads folder/ads.json; an error names the file and what is wrong with it.
    static Result<AdCatalog> Read(const std::string& folder);

    // The entry of a slot, or null.
    const Entry* Find(const std::string& slot) const;
    const std::vector<Entry>& entries() const { return entries_; }
    const App& app() const { return app_; }

private:
    std::vector<Entry> entries_;
    App app_;
};

}  // namespace wl
