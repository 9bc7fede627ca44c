/*
 * Plays the AR session's life on a clock: check, optional install, start, tracking, then plane
 * reports and raycasts. There are no timers; requests store due times, and Advance carries out
 * what has fallen due whenever a query or command comes in. It therefore runs before state_ is
 * read or changed. Once tracking, GetPlaneChanges compares the world's visible planes with what it
 * last reported, and ids stay the same for a plane while it is tracked in one session.
 */
#include "platform/desktop/ar/DesktopArLayer.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/desktop/ar/ArOutcomes.h"
#include "platform/desktop/ar/ArWorld.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Screen.h"

namespace wl {

DesktopArLayer::DesktopArLayer(ArWorld& world, ArOutcomes& outcomes, SimClock clock)
    : world_(world), outcomes_(outcomes), clock_(std::move(clock)) {}

// Ends what the session handed out. Reported planes move to lost_, so that the next
// GetPlaneChanges can announce their removal even though the session is gone by then.
void DesktopArLayer::StopTracking() const {
    // The world's session is started on entering SessionTracking, so a session still initializing
    // has nothing to stop there.
    if (state_ == ArSessionState::SessionTracking) world_.StopSession();
    // The ids must be read before ids_ is cleared below, or the removals would carry ids nobody
    // was given.
    for (const auto& [name, r] : reported_) lost_.push_back(ids_[name]);
    reported_.clear();
    ids_.clear();
    trackingDue_.reset();
}

// The steps run in the order they depend on each other, so one late call can go from a due check
// right through to tracking. It is const, with mutable state, because plain queries have to
// trigger it.
void DesktopArLayer::Advance() const {
    const double now = clock_.time();
    if (checkDue_ && now >= *checkDue_) {
        const double at = *checkDue_;
        checkDue_.reset();
        const std::string answer = outcomes_.Next("availability");
        Log::Info("[ArLayer] availability: {0}", answer);
        if (answer == "supported") {
            // This relies on the order of the enum: a repeated check on a device at Ready or
            // beyond leaves its state and readyAt_ alone.
            if (state_ < ArSessionState::Ready) {
                state_ = ArSessionState::Ready;
                readyAt_ = at;
            }
        } else {
            StopTracking();
            installDue_.reset();
            state_ = answer == "needs-install" ? ArSessionState::NeedsInstall
                                               : ArSessionState::Unsupported;
        }
    }
    if (installDue_ && now >= *installDue_) {
        readyAt_ = *installDue_;
        installDue_.reset();
        const std::string answer = outcomes_.Next("install");
        Log::Info("[ArLayer] install: {0}", answer);
        state_ = answer == "installed" ? ArSessionState::Ready : ArSessionState::NeedsInstall;
    }
    if (!sessionEnabled_ && state_ >= ArSessionState::SessionInitializing) {
        StopTracking();
        state_ = ArSessionState::Ready;
        readyAt_ = now;
    }
    // Each step takes its time from when the one before it was due, not from when someone
    // looked, so the session's clock is the same however often it is asked.
    if (sessionEnabled_ && state_ == ArSessionState::Ready) {
        state_ = ArSessionState::SessionInitializing;
        // Enabled at 0 with the check due at 0.1, tracking is due at 0.1 + 0.2 = 0.3. If the first
        // look comes at 1.0, the session still starts at 0.3 and its time is already 0.7. The max
        // covers a device that was Ready long before the session was enabled.
        trackingDue_ = std::max(readyAt_, enabledAt_) + kStartSeconds;
    }
    if (state_ == ArSessionState::SessionInitializing && trackingDue_ && now >= *trackingDue_) {
        state_ = ArSessionState::SessionTracking;
        // The planes' clock starts when tracking did, however late someone looks.
        world_.StartSession(*trackingDue_);
        trackingDue_.reset();
        Log::Info("[ArLayer] session tracking");
    }
}

ArSessionState DesktopArLayer::state() const {
    Advance();
    return state_;
}

void DesktopArLayer::BeginAvailabilityCheck() {
    Advance();
    // A check already under way keeps its due time, so asking repeatedly cannot postpone the
    // answer.
    if (!checkDue_) checkDue_ = clock_.time() + kCheckSeconds;
    // Other states stay as they are while the check runs; availabilityChecking() is what tells
    // that one is pending.
    if (state_ == ArSessionState::None) state_ = ArSessionState::CheckingAvailability;
}

bool DesktopArLayer::availabilityChecking() const {
    Advance();
    return checkDue_.has_value();
}

void DesktopArLayer::BeginInstall() {
    Advance();
    // Installing starts from NeedsInstall alone, so a second call during an installation does not
    // restart its time.
    if (state_ != ArSessionState::NeedsInstall) return;
    state_ = ArSessionState::Installing;
    installDue_ = clock_.time() + kInstallSeconds;
}

void DesktopArLayer::SetSessionEnabled(bool enabled) {
    Advance();
    // Enabling twice keeps the first time, otherwise repeated calls would push the start of
    // tracking back.
    if (enabled && !sessionEnabled_) enabledAt_ = clock_.time();
    sessionEnabled_ = enabled;
    // Enabling a session on a device nobody has checked starts the check itself.
    if (enabled && state_ == ArSessionState::None) BeginAvailabilityCheck();
    Advance();
}

// nextId_ is not reset with the session, so a plane seen again in a later session gets a new id
// and cannot be confused with the removed one.
ArTrackableId DesktopArLayer::IdOf(const std::string& planeId) const {
    if (state() != ArSessionState::SessionTracking) return {};
    ArTrackableId& id = ids_[planeId];
    if (!id.valid()) id = {nextId_++};
    return id;
}

ArPlaneData DesktopArLayer::DataOf(const std::string& planeId, Vector3 center, Vector2 size) const {
    ArPlaneData d;
    d.id = IdOf(planeId);
    d.pose.position = center;
    d.size = size;
    d.boundary = SimulatedPlane::Boundary(size);
    d.alignment = ArPlaneAlignment::HorizontalUp;
    d.name = planeId;
    return d;
}

void DesktopArLayer::GetPlaneChanges(std::vector<ArPlaneData>& added,
                                     std::vector<ArPlaneData>& updated,
                                     std::vector<ArTrackableId>& removed) {
    added.clear();
    updated.clear();
    Advance();
    // Losses from an ended session are delivered before the tracking test, so they arrive even
    // while no session tracks. The clear afterwards gives the moved-from vector a definite empty
    // state.
    removed = std::move(lost_);
    lost_.clear();
    if (state_ != ArSessionState::SessionTracking) return;
    std::set<std::string> seen;
    for (const ArWorld::Seen& s : world_.Visible(clock_.time())) {
        const SimulatedPlane& p = *s.plane;
        seen.insert(p.id);
        auto it = reported_.find(p.id);
        if (it == reported_.end()) {
            reported_[p.id] = {s.size, p.center};
            added.push_back(DataOf(p.id, p.center, s.size));
        } else if (!(it->second.size == s.size) || !(it->second.center == p.center)) {
            it->second = {s.size, p.center};
            updated.push_back(DataOf(p.id, p.center, s.size));
        }
    }
    // What was reported but is no longer visible has been taken out of the world; its id is read
    // before it is erased.
    for (auto it = reported_.begin(); it != reported_.end();) {
        if (seen.count(it->first)) {
            ++it;
            continue;
        }
        removed.push_back(ids_[it->first]);
        ids_.erase(it->first);
        it = reported_.erase(it);
    }
}

bool DesktopArLayer::Raycast(Vector2 screenPoint, ArTrackableType types,
                             std::vector<ArRaycastHit>& hits) const {
    hits.clear();
    if (state() != ArSessionState::SessionTracking) return false;
    const Ray ray = world_.camera().ScreenRay(screenPoint, Screen::width(), Screen::height());
    const double now = clock_.time();
    auto hit = [&](const ArWorld::Seen& s, ArTrackableType kinds) {
        const SimulatedPlane& p = *s.plane;
        auto d = ArWorld::HitDistance(ray, p);
        if (!d) return;
        const Vector3 at = ray.GetPoint(*d);
        const Vector2 local{at.x - p.center.x, at.z - p.center.z};
        // Half sizes apply because `local` is measured from the centre: on a 2 by 1 plane, (0.9,
        // 0.4) is inside and (0.9, 0.6) is not.
        const bool inBounds = std::fabs(local.x) <= s.size.x / 2 && std::fabs(local.y) <= s.size.y / 2;
        // The most precise of the asked kinds the point satisfies.
        ArTrackableType type = ArTrackableType::None;
        // Estimated planes come in with this kind alone, and they count only within their bounds.
        if (Any(kinds, ArTrackableType::PlaneEstimated)) {
            if (inBounds) type = ArTrackableType::PlaneEstimated;
        } else if (Any(kinds, ArTrackableType::PlaneWithinPolygon) &&
                   SimulatedPlane::InsideBoundary(s.size, local)) {
            type = ArTrackableType::PlaneWithinPolygon;
        } else if (Any(kinds, ArTrackableType::PlaneWithinBounds) && inBounds) {
            type = ArTrackableType::PlaneWithinBounds;
        } else if (Any(kinds, ArTrackableType::PlaneWithinInfinity)) {
            type = ArTrackableType::PlaneWithinInfinity;
        }
        if (type == ArTrackableType::None) return;
        ArRaycastHit h;
        h.pose.position = at;
        h.distance = *d;
        // This may assign the id before the plane has been reported; GetPlaneChanges then reports
        // it under the same id.
        h.trackableId = IdOf(p.id);
        h.hitType = type;
        hits.push_back(h);
    };
    // The estimated bit is masked out so that ordinary planes are not reported as estimated hits.
    const ArTrackableType planeKinds =
        static_cast<ArTrackableType>(static_cast<uint32_t>(types) & ~static_cast<uint32_t>(ArTrackableType::PlaneEstimated));
    if (planeKinds != ArTrackableType::None)
        for (const ArWorld::Seen& s : world_.Visible(now)) hit(s, planeKinds);
    if (Any(types, ArTrackableType::PlaneEstimated))
        for (const ArWorld::Seen& s : world_.Visible(now, true)) hit(s, ArTrackableType::PlaneEstimated);
    // Both groups are merged nearest first; the stable sort keeps equal distances in the order
    // they were added.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const ArRaycastHit& a, const ArRaycastHit& b) { return a.distance < b.distance; });
    return !hits.empty();
}

}  // namespace wl
