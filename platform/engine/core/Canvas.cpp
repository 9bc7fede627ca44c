/*
 * Works out a canvas's scale and size from the current Screen at call time and caches neither, so
 * a resize shows at the next call.
 */
#include "platform/engine/core/Canvas.h"

#include "platform/engine/core/CanvasScaler.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Screen.h"

namespace wl {

float Canvas::scaleFactor() const {
    auto* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1.f;
    return scaler->ComputeScaleFactor(
        {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

Vector2 Canvas::size() const {
    float s = scaleFactor();
    // The divisor can't be zero, since the scaler falls back to 1. A 1600x900 screen at scale 2
    // gives 800x450 units.
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

Canvas* Canvas::RootOf(const GameObject* go) {
    Canvas* root = nullptr;
    // Climbs to the top without stopping at the first hit, so the outermost canvas wins; null if
    // there is none.
    for (; go; go = go->parent())
        if (auto* c = go->GetComponent<Canvas>()) root = c;
    return root;
}

void Canvas::Register(Registry& r) {
    r.Class<Canvas>()
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("pixelPerfect", &Canvas::pixelPerfect);
}

}  // namespace wl
