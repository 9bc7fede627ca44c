#pragma once
#include "platform/engine/core/Event.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/ui/Selectable.h"

namespace wl {

// A value between minValue and maxValue shown by a fill and a handle; pressing or dragging
// sets the value from the pointer's place along the slider.
class Slider : public Selectable,
               public IDragHandler,
               public IInitializePotentialDragHandler {
    WL_COMPONENT(Slider, Selectable)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamps (and rounds with wholeNumbers); raises onValueChanged when the value changes.
    void set_value(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void set_normalizedValue(float n);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    // Moves the fill and the handle to show the value.
    void UpdateVisuals();

    static void Register(class Registry& r);

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateDrag(const PointerEventData& eventData);
    float value_ = 0;
};

}  // namespace wl
