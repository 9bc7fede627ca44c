#pragma once
#include "platform/engine/core/Component.h"

namespace wl {

// A read-only document (privacy policy, user agreement) that its close control hides.
class DocumentView : public Component {
    WL_COMPONENT(DocumentView, Component)
public:
    void Close();

    static void Register(class Registry& r);
};

}  // namespace wl
