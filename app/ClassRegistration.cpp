#include "app/ClassRegistration.h"

#include "platform/engine/EventSystem.h"
#include "platform/engine/Input.h"
#include "platform/engine/MediaClasses.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Registry.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/UiClasses.h"
#include "shell/EventHelper.h"
#include "shell/GuidePanel.h"
#include "shell/Hint.h"
#include "shell/Localization.h"
#include "shell/PointerClickListener.h"
#include "shell/SceneStart.h"
#include "shell/Zoom.h"

namespace wl {

void ClassRegistration::RegisterAll() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = Registry::Instance();
    Transform::Register(r);
    RectTransform::Register(r);
    UiClasses::Register(r);
    MediaClasses::Register(r);

    SceneStart::Register(r);
    Localization::Register(r);
    GuidePanel::Register(r);
    Zoom::Register(r);
    PointerClickListener::Register(r);
    Hint::Register(r);
}

void ClassRegistration::InstallSystems() {
    static bool done = false;
    if (done) return;
    done = true;
    Input::Install();
    EventSystem::Install();
    TweenManager::Install();
}

}  // namespace wl
