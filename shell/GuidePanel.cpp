/*
 * Start passes Invoke the string "Hide", the name under which Register lists the method, so the
 * two have to stay equal.
 */
#include "shell/GuidePanel.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"

namespace wl {

void GuidePanel::Start() { Invoke("Hide", time); }

void GuidePanel::Hide() {
    Log::Info("GuidePanel::Hide()");
    gameObject()->SetActive(false);
}

void GuidePanel::Register(Registry& r) {
    r.Class<GuidePanel>().Field("time", &GuidePanel::time).Op("Hide", &GuidePanel::Hide);
}

}  // namespace wl
