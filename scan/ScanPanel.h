#pragma once
#include <functional>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/MathTypes.h"
#include "platform/engine/core/Routine.h"

namespace wl {

class ArPlane;
class ArPlaneManager;
class ArRaycastManager;
class WorldARController;
struct ArPlanesChangedEventArgs;

// Plane search after a matched scan, on either AR back end: hints while no usable plane is
// known, then a tap on a plane becomes a world position and a size factor for placement.
class ScanPanel : public Component {
    WL_COMPONENT(ScanPanel, Component)
public:
    // Both sizes of a usable plane exceed this, in metres.
    static constexpr float kUsableSize = 0.5f;
    // A hit this close to the world origin is no hit.
    static constexpr float kOriginDistance = 0.1f;

    Handle<WorldARController> m_worldARController;
    bool bPlaneShow = false;
    std::vector<Handle<ArPlane>> mPlanes;
    Handle<ArPlaneManager> m_arPlaneManager;
    Handle<ArRaycastManager> m_arRaycastManager;
    bool bValidPlane = false;
    std::function<void(Vector3, float)> positionAction;
    Handle<GameObject> demo;
    Handle<GameObject> tap;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Show(bool val);
    void TogglePlaneDetection(bool val);
    bool IsPlaneShow() const;
    // The world point a tap at p (0..1 of the screen, origin bottom-left) hits on a plane, and
    // the plane's sizes and size factor; the world origin when nothing is hit.
    Vector3 GetHitPose(Vector2 p, float& w, float& h, float& size);
    void PlaneChanged(const ArPlanesChangedEventArgs& args);
    void RecogizedPlane();

    static void Register(class Registry& r);

private:
    Routine StartRoutine();
    void BindSources();
    void SubscribePlaneManager();
    void SubscribeWorldAR();
    void HandleTap();
    void ShowTap(bool on);
    void ShowDemo(bool on);
    Vector3 MakerHit(Vector2 s, float& w, float& h, float& size) const;
    Vector3 LayerHit(Vector2 s, float& w, float& h, float& size) const;

    // The sources subscribed to, so each is subscribed once.
    Handle<ArPlaneManager> planeSource_;
    int planeSubscription_ = 0;
    Handle<WorldARController> worldSource_;
    int worldSubscription_ = 0;
};

}  // namespace wl
