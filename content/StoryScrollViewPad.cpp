/*
 * Grows a cell with its closeness and registers the tablet strip's own fields.
 */
#include "content/StoryScrollViewPad.h"

#include "platform/engine/core/Registry.h"
#include "platform/engine/anim/Tweens.h"

namespace wl {

// At the default maximum, closeness 0.5 gives 1.1 on x and y.
Vector3 StoryScrollViewPad::CellScale(const StoryScrollModel::Cell& cell) const {
    return TweenLerp(Vector3{1, 1, 1}, progressCellScaleMax, cell.closeness);
}

void StoryScrollViewPad::Register(Registry& r) {
    r.Class<StoryScrollViewPad>()
        .Field("padX", &StoryScrollViewPad::padX)
        .Field("progressCellScaleMax", &StoryScrollViewPad::progressCellScaleMax);
}

}  // namespace wl
