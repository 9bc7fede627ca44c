/*
 * Forwards engine pointer events to std::function callbacks, passing the listener's own object so
 * that one function can serve several objects. Drag callbacks also get the event data; the click,
 * down and up ones do not. Calling an empty std::function throws, so each handler tests its
 * callback first.
 */
#include "shell/PointerClickListener.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Registry.h"

namespace wl {

// Null gives null back, so test the result before setting a callback on it.
PointerClickListener* PointerClickListener::Get(GameObject* object) {
    if (!object) return nullptr;
    auto* l = object->GetComponent<PointerClickListener>();
    return l ? l : object->AddComponent<PointerClickListener>();
}

void PointerClickListener::OnPointerClick(PointerEventData&) {
    if (onClick) onClick(gameObject());
}
void PointerClickListener::OnPointerDown(PointerEventData&) {
    if (onClickDown) onClickDown(gameObject());
}
void PointerClickListener::OnPointerUp(PointerEventData&) {
    if (onClickUp) onClickUp(gameObject());
}
void PointerClickListener::OnBeginDrag(PointerEventData& e) {
    if (OnPointerBeginDrag) OnPointerBeginDrag(gameObject(), e);
}
void PointerClickListener::OnDrag(PointerEventData& e) {
    if (OnPointerDrag) OnPointerDrag(gameObject(), e);
}
void PointerClickListener::OnEndDrag(PointerEventData& e) {
    if (OnPointerEndDrag) OnPointerEndDrag(gameObject(), e);
}

void PointerClickListener::Register(Registry& r) { r.Class<PointerClickListener>(); }

}  // namespace wl
