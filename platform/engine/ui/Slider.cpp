/*
 * Keeps one value in step with the pointer, the fill and the handle. The setters, dragging and
 * enabling all lead to Set, which clamps, stores, moves the parts and only then raises the event,
 * so listeners already see the new state. Pointer input becomes a fraction from 0 to 1 along the
 * slider and is then mapped onto the range. The parts are placed by anchors, as fractions of their
 * parent.
 */
#include "platform/engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Registry.h"

namespace wl {

float Slider::Clamp(float v) const {
    // std::clamp needs ordered bounds, and minValue may be the larger one.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    bool changed = v != value_;
    value_ = v;
    // Runs even when the value is unchanged, so that an edited range or direction is shown too.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(v);
}

void Slider::set_value(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
    // A range without extent would divide by zero; it shows as empty.
    if (maxValue == minValue) return 0;
    // This also works for a reversed range: from 10 to 0, a value of 4 gives -6 / -10 = 0.6.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::set_normalizedValue(float n) { set_value(Lerp(minValue, maxValue, n)); }

// The registered "value" field is value_ itself, so a value written that way skips Set; it is
// clamped and shown here, without an event.
void Slider::OnEnable() { SetValueWithoutNotify(value_); }

void Slider::UpdateVisuals() {
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float n = normalizedValue();
    auto axis = [vertical](Vector2& v) -> float& { return vertical ? v.y : v.x; };
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = {0, 0};
        fill->anchorMax = {1, 1};
        // At n = 0.3 a reversed fill spans 0.7 to 1, a forward one 0 to 0.3.
        if (reversed) axis(fill->anchorMin) = 1 - n;
        else axis(fill->anchorMax) = n;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin = {0, 0};
        handle->anchorMax = {1, 1};
        axis(handle->anchorMin) = axis(handle->anchorMax) = reversed ? 1 - n : n;
    }
}

// The area the pointer is measured against: the handle's or fill's parent, else the slider.
void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = nullptr;
    for (RectTransform* part : {handleRect.Get(), fillRect.Get()})
        if (!area && part && part->gameObject()->parent())
            area = dynamic_cast<RectTransform*>(part->gameObject()->parent()->transform());
    if (!area) area = dynamic_cast<RectTransform*>(transform());
    if (!area) return;
    Rect r = area->ScreenRect();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    float len = vertical ? r.height : r.width;
    if (len <= 0) return;
    // A pointer dragged past either end holds the slider at that end.
    float n = std::clamp(((vertical ? e.position.y - r.y : e.position.x - r.x)) / len, 0.f, 1.f);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
    set_normalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) UpdateDrag(e);
}

// A slider follows the finger at once rather than after the drag threshold.
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::Register(Registry& r) {
    r.Class<Slider>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_)
        .Op("set_value", &Slider::set_value);
}

}  // namespace wl
