#pragma once
#include <type_traits>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Object.h"

namespace wl {

// Shows or hides what a panel's field points at: the object itself, or a component's object.
// Nothing when the field is empty.
class Visibility {
public:
    template <class T>
    static void Set(const Handle<T>& h, bool on) {
        if (T* c = h.Get()) {
            if constexpr (std::is_same_v<T, GameObject>)
                c->SetActive(on);
            else
                c->gameObject()->SetActive(on);
        }
    }
};

}  // namespace wl
