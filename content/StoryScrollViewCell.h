#pragma once
#include "content/StoryItemData.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace wl {

class Registry;

// One carousel cell: the story's picture and title. Its picture's size is the strip's pitch.
class StoryScrollViewCell : public Component {
    WL_COMPONENT(StoryScrollViewCell, Component)
public:
    int Idx = 0;
    Handle<Image> image;
    Handle<Text> textStoryName;

    void SetData(int idx, const StoryItemData& sid, bool bPhone);

    static void Register(Registry& r);
};

}  // namespace wl
