#pragma once
#include <functional>
#include <memory>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"

namespace wl {

class Registry;
class Text;
class Tween;

// The keypad panel of the pie story: it slides in, the child types the number with its keys,
// and the dial key releases the story only for the right number (the panel slides out, then
// `action` runs and the panel's parent is hidden).
class Phone : public Component {
    WL_COMPONENT(Phone, Component)
public:
    static constexpr const char* kNumber = "44326888413";
    static constexpr float kSlideTime = 1;
    static constexpr float kShownX = 0;
    static constexpr float kAwayX = 1100;

    Handle<Text> number;
    std::function<void()> action;

    void Start() override;

    void Show();
    // Handlers of the on-screen keys; the argument is the pressed key object.
    void OnTouchKey(Object* key);
    void OnDial(Object* key);

    static void Register(Registry& r);

private:
    static GameObject* KeyObject(Object* key);
    std::shared_ptr<Tween> Slide(float x);
    std::shared_ptr<Tween> slide_;
};

}  // namespace wl
