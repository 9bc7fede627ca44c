/*
 * Fades one picture out and another in by tweening between two colours that differ only in alpha.
 */
#include "shell/Zoom.h"

#include "platform/engine/core/Registry.h"
#include "platform/engine/anim/Tweens.h"

namespace wl {

namespace {
constexpr float kFade = 0.3f;
const Color kOpaque{1, 1, 1, 1};
const Color kClear{1, 1, 1, 0};
}  // namespace

void Zoom::Start() {
    Image* in = zoomIn.Get();
    Image* out = zoomOut.Get();
    if (in) in->color = kOpaque;
    if (out) out->color = kClear;
    // The two fades overlap by half a fade.
    if (in) Tweens::Color(in, &in->color, kClear, kFade)->SetDelay(time * 0.5f - kFade / 2);
    // With time 3 the first fade runs from 1.35 to 1.65 and this one from 1.5 to 1.8, so both run
    // between 1.5 and 1.65.
    if (out) Tweens::Color(out, &out->color, kOpaque, kFade)->SetDelay(time * 0.5f);
}

void Zoom::Register(Registry& r) {
    r.Class<Zoom>()
        .Field("time", &Zoom::time)
        .Field("zoomIn", &Zoom::zoomIn)
        .Field("zoomOut", &Zoom::zoomOut);
}

}  // namespace wl
