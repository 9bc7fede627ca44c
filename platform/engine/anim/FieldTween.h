#pragma once
#include "platform/engine/anim/Tween.h"
#include "platform/engine/anim/TweenLerp.h"

namespace wl {

// Moves a field of the target in place; the start and end values live in the tween itself.
template <class V>
class FieldTween final : public Tween {
public:
    FieldTween(Object* target, V* field, V to, float duration)
        : Tween(target, duration), field_(field), to_(to) {}

private:
    void Capture() override { start_ = *field_; }
    void Apply(float k) override { *field_ = TweenLerp(start_, to_, k); }
    void Finish() override { *field_ = to_; }
    V* field_;
    V start_{};
    V to_;
};

}  // namespace wl
