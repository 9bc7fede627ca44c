/*
 * Builds the ready-made tweens on the To and Field templates, which hand each new tween to the
 * current engine's TweenManager. The object passed as target bounds the tween's life, which is
 * what lets the lambdas and field pointers here stay raw. The Kill functions only choose a match
 * and leave the work to KillWhere.
 */
#include "platform/engine/anim/Tweens.h"

#include "platform/engine/core/Component.h"
#include "platform/engine/core/RectTransform.h"

namespace wl {

std::shared_ptr<Tween> Tweens::Value(Object* target, std::function<float()> get,
                                     std::function<void(float)> set, float to, float duration) {
    return To<float>(target, std::move(get), std::move(set), to, duration);
}

std::shared_ptr<Tween> Tweens::Value(Object* target, float from, float to, float duration,
                                     std::function<void(float)> onUpdate) {
    // The getter returns its own copy of from, so a delay or a later change elsewhere does not
    // move the start.
    return To<float>(target, [from] { return from; }, std::move(onUpdate), to, duration);
}

std::shared_ptr<Tween> Tweens::Scale(Transform* transform, Vector3 to, float duration) {
    // The tween dies with the transform, so the raw pointer is never used after it.
    return To<Vector3>(transform, [transform] { return transform->localScale; },
                       [transform](Vector3 v) { transform->localScale = v; }, to, duration);
}

std::shared_ptr<Tween> Tweens::Scale(Transform* transform, float to, float duration) {
    return Scale(transform, Vector3{to, to, to}, duration);
}

std::shared_ptr<Tween> Tweens::Color(Component* owner, wl::Color* field, wl::Color to,
                                     float duration) {
    return Field<wl::Color>(owner, field, to, duration);
}

std::shared_ptr<Tween> Tweens::Fade(Component* owner, wl::Color* field, float alpha,
                                    float duration) {
    // Points at the alpha float alone, so another tween may move the other channels meanwhile. The
    // field must live as long as owner.
    return Field<float>(owner, &field->a, alpha, duration);
}

std::shared_ptr<Tween> Tweens::AnchorPos(RectTransform* rect, Vector2 to, float duration) {
    return To<Vector2>(rect, [rect] { return rect->anchoredPosition; },
                       [rect](Vector2 v) { rect->anchoredPosition = v; }, to, duration);
}

int Tweens::Kill(GameObject* target, bool complete) {
    // Null must not reach the comparison, where it could match tweens made without a target.
    if (!target) return 0;
    return TweenManager::Current().KillWhere(
        [target](const Tween& t) { return t.targetObject() == target; }, complete);
}

int Tweens::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    // Compares the target itself, so tweens on an object's components are left running, unlike in
    // the overload above.
    return TweenManager::Current().KillWhere(
        [target](const Tween& t) { return t.target() == target; }, complete);
}

int Tweens::KillAll(bool complete) {
    return TweenManager::Current().KillWhere([](const Tween&) { return true; }, complete);
}

}  // namespace wl
