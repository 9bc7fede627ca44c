#pragma once
#include "content/StoryScrollView.h"

namespace wl {

class Registry;

// The phone carousel: a vertical strip whose selection slot sits one cell above its top.
class StoryScrollViewPhone : public StoryScrollView {
    WL_COMPONENT(StoryScrollViewPhone, StoryScrollView)
public:
    StoryScrollViewPhone() : StoryScrollView(StoryScrollLayout::Phone, 256) {}

    float padY = 30;

    int _selectedIdx() const { return model().selectedIdx(); }
    bool _autoScrolling() const { return model().autoScrolling(); }
    float progressLastY() const { return model().progressLast(); }
    Rect localRect() const { return model().localRect(); }

    static void Register(Registry& r);

protected:
    float Gap() const override { return padY; }
    Vector3 CellScale(const StoryScrollModel::Cell&) const override { return {0.95f, 0.95f, 0.95f}; }
};

}  // namespace wl
