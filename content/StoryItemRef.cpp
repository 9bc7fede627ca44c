/*
 * Finds a story again by trying its remembered index first and falling back to a search by id when
 * the two disagree.
 */
#include "content/StoryItemRef.h"

#include "content/ResManager.h"

namespace wl {

StoryItemRef StoryItemRef::To(const StoryItemData* sid) {
    StoryItemRef ref;
    if (!sid) return ref;
    ref.set_ = true;
    ref.id_ = sid->id;
    const auto& story = ResManager::storyData.story;
    for (size_t i = 0; i < story.size(); ++i) {
        // Addresses are compared, not contents, so a copy keeps index -1 and Get goes straight to
        // the search by id.
        if (&story[i] == sid) {
            ref.index_ = static_cast<int>(i);
            break;
        }
    }
    return ref;
}

StoryItemData* StoryItemRef::Get() const {
    if (!set_) return nullptr;
    auto& story = ResManager::storyData.story;
    if (index_ >= 0 && static_cast<size_t>(index_) < story.size() &&
        story[static_cast<size_t>(index_)].id == id_)
        return &story[static_cast<size_t>(index_)];
    return ResManager::GetStoryItemData(id_);
}

}  // namespace wl
