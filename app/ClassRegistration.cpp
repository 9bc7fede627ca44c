#include "app/ClassRegistration.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/Registry.h"

namespace wl {

void ClassRegistration::RegisterAll() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = Registry::Instance();
    Transform::Register(r);
    RectTransform::Register(r);
}

}  // namespace wl
