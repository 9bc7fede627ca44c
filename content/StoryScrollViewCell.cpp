/*
 * Fills one carousel cell from a story item, writing picture, title and index into the widgets its
 * handles point at, and registers those handles by name.
 */
#include "content/StoryScrollViewCell.h"

#include <string>

#include "content/ResManager.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/ui/Sprite.h"

namespace wl {

void StoryScrollViewCell::SetData(int idx, const StoryItemData& sid, bool bPhone) {
    Idx = idx;
    if (Image* img = image.Get()) {
        // Phone cells take cellimage, the others frame; if the load gives nothing the sprite is
        // cleared, so a refilled cell keeps no earlier picture.
        ResManager::Ref pic = ResManager::LoadSprite(bPhone ? sid.cellimage : sid.frame);
        img->sprite = pic ? Sprite::LoadResource(pic->path) : nullptr;
    }
    if (Text* title = textStoryName.Get()) title->text = sid.title;
    gameObject()->name = sid.title;
    // The first label of the cell shows the index; the template puts that label first.
    if (Text* first = GetComponentInChildren<Text>()) first->text = std::to_string(idx);
}

void StoryScrollViewCell::Register(Registry& r) {
    r.Class<StoryScrollViewCell>()
        .Field("Idx", &StoryScrollViewCell::Idx)
        .Field("image", &StoryScrollViewCell::image)
        .Field("textStoryName", &StoryScrollViewCell::textStoryName);
}

}  // namespace wl
