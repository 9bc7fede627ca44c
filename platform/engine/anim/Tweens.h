#pragma once
#include <functional>
#include <memory>

#include "platform/engine/anim/AccessorTween.h"
#include "platform/engine/anim/FieldTween.h"
#include "platform/engine/anim/Tween.h"
#include "platform/engine/anim/TweenLerp.h"
#include "platform/engine/anim/TweenManager.h"
#include "platform/engine/core/MathTypes.h"

namespace wl {

class Component;
class GameObject;
class RectTransform;
class Transform;

// Starting and killing tweens. Each call starts a tween at once (default easing OutQuad, no
// delay) and returns it for SetDelay / SetEase / OnComplete.
class Tweens {
public:
    // Any value with a getter and setter; target (may be null) ends the tween when it dies.
    template <class V>
    static std::shared_ptr<Tween> To(Object* target, std::function<V()> get,
                                     std::function<void(V)> set, V to, float duration);

    // A field of the target itself, read and written in place (one call a step).
    template <class V>
    static std::shared_ptr<Tween> Field(Object* target, V* field, V to, float duration);

    static std::shared_ptr<Tween> Value(Object* target, std::function<float()> get,
                                        std::function<void(float)> set, float to, float duration);
    // From a fixed start value, handing each step to onUpdate.
    static std::shared_ptr<Tween> Value(Object* target, float from, float to, float duration,
                                        std::function<void(float)> onUpdate);
    static std::shared_ptr<Tween> Scale(Transform* transform, Vector3 to, float duration);
    static std::shared_ptr<Tween> Scale(Transform* transform, float to, float duration);
    // A colour field of a component (an image's or a text's colour).
    static std::shared_ptr<Tween> Color(Component* owner, wl::Color* field, wl::Color to,
                                        float duration);
    // Only the alpha of a colour field.
    static std::shared_ptr<Tween> Fade(Component* owner, wl::Color* field, float alpha,
                                       float duration);
    static std::shared_ptr<Tween> AnchorPos(RectTransform* rect, Vector2 to, float duration);

    // Kills the tweens of an object and of its components; returns how many.
    static int Kill(GameObject* target, bool complete = false);
    // Kills the tweens whose target is exactly this component (or object).
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
};

template <class V>
std::shared_ptr<Tween> Tweens::To(Object* target, std::function<V()> get,
                                  std::function<void(V)> set, V to, float duration) {
    auto t =
        std::make_shared<AccessorTween<V>>(target, std::move(get), std::move(set), to, duration);
    TweenManager::Current().Add(t);
    return t;
}

template <class V>
std::shared_ptr<Tween> Tweens::Field(Object* target, V* field, V to, float duration) {
    auto t = std::make_shared<FieldTween<V>>(target, field, to, duration);
    TweenManager::Current().Add(t);
    return t;
}

}  // namespace wl
