#pragma once
#include <memory>

#include "ads/AdController.h"
#include "platform/services/ads/SplashAdInteractionListener.h"
#include "platform/services/ads/SplashAdListener.h"

namespace wl {

class JavaObject;

// One splash load and its ad on screen. It knows the controller, the activity and the splash
// manager; the controller may be gone by the time the SDK answers (its scene ended), and the
// splash view is still removed then.
class SplashAdFlow : public std::enable_shared_from_this<SplashAdFlow> {
public:
    SplashAdFlow(Handle<AdController> controller, std::shared_ptr<JavaObject> activity,
                 std::shared_ptr<JavaObject> manager)
        : controller_(std::move(controller)),
          activity_(std::move(activity)),
          manager_(std::move(manager)) {}

    static SplashAdListener LoadListener(const std::shared_ptr<SplashAdFlow>& flow);
    static SplashAdInteractionListener InteractionListener(const std::shared_ptr<SplashAdFlow>& flow);

private:
    void OnError(int code, const std::string& message);
    void OnLoad(const std::shared_ptr<SplashAd>& ad);
    void OnClicked(int type);
    // Removes the splash view and runs the splash action.
    void End();
    void RunAction();

    Handle<AdController> controller_;
    std::shared_ptr<JavaObject> activity_;
    std::shared_ptr<JavaObject> manager_;
};

}  // namespace wl
