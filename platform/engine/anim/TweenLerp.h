/*
 * The float overload does the arithmetic and the vector and colour ones call it per component,
 * alpha included; from 2 to 6, k 1.1 gives 6.4.
 */
#pragma once
#include "platform/engine/core/MathTypes.h"

namespace wl {

// Linear blend per component; eased progress may lie outside 0..1 (overshoot).
inline float TweenLerp(float a, float b, float k) { return a + (b - a) * k; }
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float k) {
    return {TweenLerp(a.x, b.x, k), TweenLerp(a.y, b.y, k)};
}
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float k) {
    return {TweenLerp(a.x, b.x, k), TweenLerp(a.y, b.y, k), TweenLerp(a.z, b.z, k)};
}
inline Color TweenLerp(Color a, Color b, float k) {
    return {TweenLerp(a.r, b.r, k), TweenLerp(a.g, b.g, k), TweenLerp(a.b, b.b, k),
            TweenLerp(a.a, b.a, k)};
}

}  // namespace wl
