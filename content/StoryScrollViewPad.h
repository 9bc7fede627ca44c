#pragma once
#include "content/StoryScrollView.h"

namespace wl {

class Registry;

// The tablet carousel: a horizontal strip; the cell in the slot is scaled up.
class StoryScrollViewPad : public StoryScrollView {
    WL_COMPONENT(StoryScrollViewPad, StoryScrollView)
public:
    StoryScrollViewPad() : StoryScrollView(StoryScrollLayout::Pad, 2048) {}

    float padX = 40;
    Vector3 progressCellScaleMax{1.2f, 1.2f, 1};

    int selectedIdx() const { return model().selectedIdx(); }
    bool autoScrolling() const { return model().autoScrolling(); }
    float progressLastX() const { return model().progressLast(); }

    static void Register(Registry& r);

protected:
    float Gap() const override { return padX; }
    Vector3 CellScale(const StoryScrollModel::Cell& cell) const override;
};

}  // namespace wl
