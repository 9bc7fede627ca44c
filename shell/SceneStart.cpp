/*
 * Runs the start of the app: Awake switches analytics and performance reporting off, Start loads
 * the configuration and subscribes to the video's end, and that event loads the tablet or phone
 * story selection.
 */
#include "shell/SceneStart.h"

#include "platform/engine/core/Analytics.h"
#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/PerformanceReporting.h"
#include "platform/engine/core/Registry.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "shell/Global.h"
#include "shell/SceneNames.h"

namespace wl {

void SceneStart::Awake() {
    Analytics::set_enabled(false);
    Analytics::set_deviceStatsEnabled(false);
    Analytics::set_initializeOnStartup(false);
    Analytics::set_limitUserTracking(false);
    PerformanceReporting::set_enabled(false);
}

void SceneStart::Start() {
    Global::LoadConfig();
    if (Services::device) {
        Services::device->SetRunInBackground(true);
        Services::device->SetNeverSleep(true);
    }
    VideoPlayer* player = videoPlayer.Get();
    // Without a player nothing is subscribed, so OnVideoEnd does not run and this component loads
    // no further scene.
    if (!player) {
        Log::Error("SceneStart: no videoPlayer");
        return;
    }
    player->isLooping = false;
    subscription_ = player->loopPointReached.Subscribe([this](VideoPlayer* p) { OnVideoEnd(p); });
}

// The callback captures this, so it has to be taken off the player before the component is gone.
void SceneStart::OnDestroy() {
    if (VideoPlayer* player = videoPlayer.Get()) player->loopPointReached.Unsubscribe(subscription_);
}

void SceneStart::OnVideoEnd(VideoPlayer*) {
    engine().scenes().LoadScene(Global::isDeviceTablet() ? SceneNames::SelectStoryPad
                                                                   : SceneNames::SelectStoryPhone);
}

void SceneStart::Register(Registry& r) {
    r.Class<SceneStart>().Field("videoPlayer", &SceneStart::videoPlayer);
}

}  // namespace wl
