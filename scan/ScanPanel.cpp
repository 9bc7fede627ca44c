/*
 * Turns plane detection and a finger tap into a position and size for placement. Update binds
 * whichever AR sources Global::bHuaweiAR calls for, then looks for a tap. Plane events set
 * bValidPlane and switch the hints; a tap counts only while planes are shown and a valid one is
 * known. GetHitPose asks the matching back end, and the result goes to positionAction after
 * detection is turned off.
 */
#include "scan/ScanPanel.h"

#include <cmath>

#include "platform/engine/core/FindObjects.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/services/Services.h"
#include "platform/services/ar/ArPlane.h"
#include "platform/services/ar/ArPlaneManager.h"
#include "platform/services/ar/ArRaycastManager.h"
#include "platform/services/ar/ArSession.h"
#include "platform/services/ar/MakerArEngine.h"
#include "scan/WorldARController.h"
#include "shell/Global.h"

namespace wl {

namespace {

// Both sides must be strictly larger: a plane of 0.5 by 2 does not count.
bool Usable(Vector2 size) { return size.x > ScanPanel::kUsableSize && size.y > ScanPanel::kUsableSize; }

float Length(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace

void ScanPanel::Start() { StartCoroutine(StartRoutine()); }

Routine ScanPanel::StartRoutine() {
    // The back end flag is written by PlatformManager::Start, so it is read after this wait.
    // Showing switched on during the half second is turned off again below.
    co_await WaitForSeconds{0.5f};
    if (Global::bHuaweiAR) {
        Log::Info("ScanPanel::Start(HUAWEI AR)");
        if (WorldARController* c = m_worldARController.Get()) {
            c->showPlane = false;
            SubscribeWorldAR();
        }
    } else {
        Log::Info("ScanPanel::Start(" + ArSession::LayerName() + ")");
        bValidPlane = false;
        bPlaneShow = false;
        if (m_arPlaneManager) SubscribePlaneManager();
    }
    ShowDemo(false);
    ShowTap(false);
}

void ScanPanel::SubscribePlaneManager() {
    ArPlaneManager* manager = m_arPlaneManager.Get();
    // Both StartRoutine and BindSources can get here; comparing with the stored source prevents a
    // second subscription, which would handle each change twice.
    if (!manager || planeSource_ == manager) return;
    planeSource_ = manager;
    Handle<ScanPanel> self(this);
    planeSubscription_ = manager->planesChanged.Subscribe([self](const ArPlanesChangedEventArgs& a) {
        if (ScanPanel* p = self.Get()) p->PlaneChanged(a);
    });
}

void ScanPanel::SubscribeWorldAR() {
    WorldARController* controller = m_worldARController.Get();
    if (!controller || worldSource_ == controller) return;
    worldSource_ = controller;
    Handle<ScanPanel> self(this);
    worldSubscription_ = controller->RecogizedPlaneEvent.Subscribe([self] {
        if (ScanPanel* p = self.Get()) p->RecogizedPlane();
    });
}

// Runs every frame but searches only while a handle is empty, so sources that appear later are
// still picked up. A source already assigned is subscribed by StartRoutine instead.
void ScanPanel::BindSources() {
    if (Global::bHuaweiAR) {
        if (!m_worldARController) {
            m_worldARController = FindObjectOfType<WorldARController>();
            SubscribeWorldAR();
        }
        return;
    }
    if (!m_arPlaneManager) {
        m_arPlaneManager = FindObjectOfType<ArPlaneManager>();
        SubscribePlaneManager();
    }
    if (!m_arRaycastManager) m_arRaycastManager = FindObjectOfType<ArRaycastManager>();
}

void ScanPanel::Update() {
    BindSources();
    HandleTap();
}

void ScanPanel::HandleTap() {
    if (!IsPlaneShow() || !bValidPlane || Input::touchCount() == 0) return;
    const Touch touch = Input::GetTouch(0);
    // Acting on the finger's lift gives one placement per tap, and touches over the UI are left to
    // the UI.
    if (touch.phase != TouchPhase::Ended || EventSystem::IsPointerOverGameObject(touch.fingerId))
        return;
    // GetHitPose takes screen fractions and scales them back to pixels: 540 on a 1080-wide screen
    // becomes 0.5, then 540 again.
    const Vector2 p{touch.position.x / static_cast<float>(Screen::width()),
                    touch.position.y / static_cast<float>(Screen::height())};
    float w = 0, h = 0, size = 1;
    const Vector3 pos = GetHitPose(p, w, h, size);
    // A miss comes back as the world origin, so real hits within this distance of it are dropped
    // too.
    if (Length(pos) < kOriginDistance) return;
    ShowTap(false);
    // Must precede the action: IsPlaneShow turns false, so later taps are ignored until planes are
    // shown again.
    TogglePlaneDetection(false);
    if (positionAction) positionAction(pos, size);
}

// A miss leaves size untouched, so the caller must initialise it; w and h are reset here.
Vector3 ScanPanel::GetHitPose(Vector2 p, float& w, float& h, float& size) {
    w = 0;
    h = 0;
    // The exact bottom-left corner is treated as no touch.
    if (p.x == 0 && p.y == 0) return {0, 0, 0};
    const Vector2 s{p.x * static_cast<float>(Screen::width()),
                    p.y * static_cast<float>(Screen::height())};
    return Global::bHuaweiAR ? MakerHit(s, w, h, size) : LayerHit(s, w, h, size);
}

Vector3 ScanPanel::MakerHit(Vector2 s, float& w, float& h, float& size) const {
    const MakerArEngine* engine = Services::makerAr;
    if (!engine) return {0, 0, 0};
    std::vector<MakerHitResult> hits;
    engine->HitTest(s, hits);
    for (const MakerHitResult& hit : hits) {
        // Hits on other trackables are skipped; the first plane in the engine's order wins.
        if (hit.trackable != MakerHitResult::Trackable::Plane) continue;
        w = hit.plane.ExtentX();
        h = hit.plane.ExtentZ();
        // The factor is the mean of the two sides: 2 by 1 gives 1.5.
        size = (w + h) * 0.5f;
        Log::Info("Hit plane size = {0}", size);
        return hit.hitPose.position;
    }
    return {0, 0, 0};
}

Vector3 ScanPanel::LayerHit(Vector2 s, float& w, float& h, float& size) const {
    const ArRaycastManager* raycast = m_arRaycastManager.Get();
    std::vector<ArRaycastHit> hits;
    if (!raycast || !raycast->Raycast(s, hits, ArTrackableType::Planes) || hits.empty())
        return {0, 0, 0};
    const ArRaycastHit& first = hits.front();
    const ArPlaneManager* manager = m_arPlaneManager.Get();
    if (const ArPlane* plane = manager ? manager->GetPlane(first.trackableId) : nullptr) {
        w = plane->size().x;
        h = plane->size().y;
        size = (w + h) * 0.5f;
    } else {
        // The manager may not know the plane; the hit point is still used, at neutral size, with w
        // and h left at zero.
        size = 1;
    }
    Log::Info("Hit plane size = {0}", size);
    return first.pose.position;
}

void ScanPanel::PlaneChanged(const ArPlanesChangedEventArgs& args) {
    for (ArPlane* plane : args.added) {
        if (Usable(plane->size())) bValidPlane = true;
        // Small planes are recorded as well, so that showing and hiding covers them and they can
        // grow usable through a later update.
        mPlanes.emplace_back(plane);
        plane->gameObject()->SetActive(bPlaneShow);
    }
    // One usable updated plane settles the hints, so the rest need no look.
    for (ArPlane* plane : args.updated) {
        if (!Usable(plane->size())) continue;
        bValidPlane = true;
        ShowDemo(false);
        ShowTap(bPlaneShow);
        return;
    }
    // Reached when no updated plane was usable; it serves planes just added and validity kept from
    // earlier events.
    if (bValidPlane) {
        ShowDemo(false);
        ShowTap(bPlaneShow);
    }
}

void ScanPanel::RecogizedPlane() {
    ShowDemo(false);
    const WorldARController* c = m_worldARController.Get();
    ShowTap(c && c->showPlane);
    bValidPlane = true;
}

void ScanPanel::Show(bool val) {
    Log::Info("ScanPanel::Show({0}", val);
    // Comes before the toggle, which hides the demo again if the cross-platform layer already has
    // planes.
    ShowDemo(val);
    TogglePlaneDetection(val);
}

void ScanPanel::TogglePlaneDetection(bool val) {
    if (Global::bHuaweiAR) {
        if (WorldARController* c = m_worldARController.Get()) c->showPlane = val;
        return;
    }
    bPlaneShow = val;
    // With no planes yet the demo stays as Show left it, and the stored flag decides whether
    // planes added later are visible.
    if (mPlanes.empty()) return;
    ShowDemo(false);
    ShowTap(val);
    // Runs backwards so that erasing a dead handle does not shift entries still to be visited.
    for (size_t i = mPlanes.size(); i-- > 0;) {
        if (ArPlane* plane = mPlanes[i].Get())
            plane->gameObject()->SetActive(val);
        else
            mPlanes.erase(mPlanes.begin() + static_cast<long>(i));
    }
}

bool ScanPanel::IsPlaneShow() const {
    if (Global::bHuaweiAR) {
        const WorldARController* c = m_worldARController.Get();
        return c && c->showPlane;
    }
    return bPlaneShow;
}

void ScanPanel::ShowTap(bool on) {
    if (GameObject* go = tap.Get()) go->SetActive(on);
}

void ScanPanel::ShowDemo(bool on) {
    if (GameObject* go = demo.Get()) go->SetActive(on);
}

void ScanPanel::OnDestroy() {
    if (Global::bHuaweiAR) {
        if (WorldARController* c = worldSource_.Get())
            c->RecogizedPlaneEvent.Unsubscribe(worldSubscription_);
        return;
    }
    // Unsubscribes from the source actually subscribed to, since the subscription number belongs
    // to it and m_arPlaneManager may have been reassigned.
    if (ArPlaneManager* m = planeSource_.Get()) m->planesChanged.Unsubscribe(planeSubscription_);
    for (size_t i = mPlanes.size(); i-- > 0;) {
        ArPlane* plane = mPlanes[i].Get();
        // The destroyed check avoids destroying a plane object twice.
        if (plane && !plane->gameObject()->destroyed()) {
            plane->gameObject()->SetActive(false);
            wl::Destroy(plane->gameObject());
        }
    }
    mPlanes.clear();
}

void ScanPanel::Register(Registry& r) {
    r.Class<ScanPanel>()
        .Field("m_worldARController", &ScanPanel::m_worldARController)
        .Field("m_arPlaneManager", &ScanPanel::m_arPlaneManager)
        .Field("m_arRaycastManager", &ScanPanel::m_arRaycastManager)
        .Field("demo", &ScanPanel::demo)
        .Field("tap", &ScanPanel::tap);
}

}  // namespace wl
