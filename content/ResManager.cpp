/*
 * Holds the story catalogue and finds picture and video files for it. Init must run before lookups
 * by id can succeed; it clears all shared state, then parses the catalogue and initialises each
 * item in place. The two loaders look in their cache first and go to the file system through Find
 * only on a miss.
 */
#include "content/ResManager.h"

#include <filesystem>
#include <initializer_list>

#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/core/FailIf.h"
#include "platform/engine/core/Log.h"
#include "platform/services/DataDirectory.h"

namespace wl {

StoryData ResManager::storyData;
std::map<std::string, ResManager::Ref> ResManager::images;
std::map<std::string, ResManager::Ref> ResManager::clips;

namespace {

// The order of the extensions is the order of preference: a .png is taken before a .jpg of the
// same name.
ResManager::Ref Find(const std::string& path, std::initializer_list<const char*> extensions) {
    std::error_code ec;
    for (const char* ext : extensions) {
        std::string file = AssetPaths::PathOf(path + ext);
        if (std::filesystem::is_regular_file(file, ec)) {
            return std::make_shared<const ResourceHandle>(ResourceHandle{path, file});
        }
    }
    return nullptr;
}

}  // namespace

void ResManager::ResetClassState() {
    images.clear();
    clips.clear();
    storyData = StoryData{};
}

bool ResManager::Init() {
    // Done before reading, so a failed load leaves no old entries behind.
    ResetClassState();
    std::string text;
    const std::string file = AssetPaths::PathOf("storycfg.json");
    WL_FAIL_IF(!DataDirectory::ReadFile(file, text), false, "ResManager::Init storycfg missing: {0}",
               file);
    auto data = StoryData::FromJson(text);
    WL_FAIL_IF(!data, false, "ResManager::Init storycfg unreadable: {0}", data.error());
    storyData = std::move(data).value();
    for (StoryItemData& item : storyData.story) item.Init();
    return true;
}

// The pointer refers into storyData and is invalid after the next Init or ResetClassState.
StoryItemData* ResManager::GetStoryItemData(int id) {
    for (StoryItemData& item : storyData.story) {
        if (item.id == id) return &item;
    }
    return nullptr;
}

ResManager::Ref ResManager::LoadSprite(const std::string& path) {
    auto it = images.find(path);
    if (it != images.end()) return it->second;
    Ref sprite = Find(path, {".png", ".jpg"});
    // Returns before the emplace, so a missing picture is searched for again on the next call.
    WL_FAIL_IF(!sprite, nullptr, "ResManager::LoadSprite no picture at {0}", path);
    images.emplace(path, sprite);
    return sprite;
}

ResManager::Ref ResManager::LoadVideoClip(const std::string& path) {
    auto it = clips.find(path);
    if (it != clips.end()) return it->second;
    Ref clip = Find(path, {".mp4", ".webm"});
    clips.emplace(path, clip);
    return clip;
}

}  // namespace wl
