#pragma once
#include <map>
#include <memory>
#include <string>

#include "content/ResourceHandle.h"
#include "content/StoryData.h"

namespace wl {

// The story catalogue and the picture/video caches of one visit of story selection, read from
// the built-in resources (AssetPaths). Class-level state: one per process.
class ResManager {
public:
    using Ref = std::shared_ptr<const ResourceHandle>;

    static StoryData storyData;
    static std::map<std::string, Ref> images;
    static std::map<std::string, Ref> clips;

    // Empties the caches and reloads "storycfg". False (catalogue left empty) when it is
    // missing or not a catalogue.
    static bool Init();
    static StoryItemData* GetStoryItemData(int id);
    // Null when no picture exists at path; found pictures are cached.
    static Ref LoadSprite(const std::string& path);
    // Null when no video exists at path; a miss is cached too.
    static Ref LoadVideoClip(const std::string& path);

    // The class-level state as a new process has it (tests).
    static void ResetClassState();
};

}  // namespace wl
