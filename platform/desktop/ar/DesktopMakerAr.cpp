/*
 * Simulates the maker engine's session, with each call's result taken from the outcomes and its
 * planes from the world. CreateSession comes first, then Configure and Resume; before creation the
 * session calls return None and do nothing. Update, meant for each frame, copies the world's
 * visible planes into shared plane states, and HitTest and GetPlanes read those copies. Stop marks
 * them as stopped and ends the world's session. Permission answers wait in a task queue that
 * RunPendingTasks empties in a later frame.
 */
#include "platform/desktop/ar/DesktopMakerAr.h"

#include <algorithm>
#include <set>

#include "platform/desktop/ar/ArOutcomes.h"
#include "platform/desktop/ar/ArWorld.h"
#include "platform/services/Permissions.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Screen.h"

namespace wl {

namespace {

// Several answers count as success and give None, so a caller that must tell them apart has to
// look at the answer itself. A word not in the table gives Unknown, not success.
MakerArError MakerErrorOf(const std::string& answer) {
    struct Entry {
        const char* answer;
        MakerArError error;
    };
    static const Entry kErrors[] = {
        {"ok", MakerArError::None},
        {"installed", MakerArError::None},
        {"install-requested", MakerArError::None},
        {"server-timeout", MakerArError::ConnectServerTimeout},
        {"user-declined", MakerArError::UserDeclinedInstallation},
        {"camera-permission-denied", MakerArError::CameraPermissionDenied},
        {"device-not-compatible", MakerArError::DeviceNotCompatible},
        {"system-not-compatible", MakerArError::SystemNotCompatible},
        {"service-too-old", MakerArError::ServiceTooOld},
        {"service-not-installed", MakerArError::ServiceNotInstalled},
        {"configuration-not-supported", MakerArError::ConfigurationNotSupported},
    };
    for (const Entry& e : kErrors)
        if (answer == e.answer) return e.error;
    return MakerArError::Unknown;
}

}  // namespace

DesktopMakerAr::DesktopMakerAr(ArWorld& world, ArOutcomes& outcomes, SimClock clock,
                               Permissions* permissions)
    : world_(world), outcomes_(outcomes), clock_(std::move(clock)), permissions_(permissions) {}

// A null `call` marks the update made every frame, which is logged only when its answer is not
// "ok".
MakerArError DesktopMakerAr::Outcome(const char* key, const char* call) {
    const std::string answer = outcomes_.Next(key);
    // Every frame updates: only its failures are worth a line.
    if (call || answer != "ok") Log::Info("[MakerAR] {0}: {1}", call ? call : "update", answer);
    return MakerErrorOf(answer);
}

bool DesktopMakerAr::DeviceSupportsEngine() {
    const std::string answer = outcomes_.Next("maker-engine");
    Log::Info("[MakerAR] device check: {0}", answer);
    return answer == "supported";
}

void DesktopMakerAr::SelectEngine() {
    selected_ = true;
    Log::Info("[MakerAR] engine selected");
}

// "install-requested" is no error; the status alone tells the caller that an installation was
// asked for, and other answers leave it at its default.
MakerInstallAnswer DesktopMakerAr::RequestInstall(bool userRequested) {
    const std::string answer = outcomes_.Next("maker-install");
    Log::Info("[MakerAR] install request (user requested: {0}): {1}", userRequested, answer);
    MakerInstallAnswer a;
    a.error = MakerErrorOf(answer);
    if (answer == "install-requested") a.status = MakerInstallAnswer::Status::InstallRequested;
    return a;
}

// Without a permissions object the permission counts as held.
bool DesktopMakerAr::HasCameraPermission() const {
    return !permissions_ || permissions_->HasPermission(Permissions::kCamera);
}

// The answer is not given inside this call: the task is stamped with the current frame and waits
// for RunPendingTasks. It captures `this`, so it must not outlive the object.
void DesktopMakerAr::RequestCameraPermission(std::function<void(bool allGranted)> answer) {
    tasks_.push_back({clock_.frame(), [this, answer = std::move(answer)] {
                          // The user answers the dialog as the device's permissions say.
                          const bool granted =
                              !permissions_ || permissions_->RequestPermission(Permissions::kCamera) ==
                                                   PermissionResult::Granted;
                          if (answer) answer(granted);
                      }});
}

void DesktopMakerAr::RunPendingTasks() {
    // Tasks asked for in this frame answer in a later one; what the answers ask waits too.
    const int64_t now = clock_.frame();
    // Due tasks are moved out before any of them runs, because an answer may ask for permission
    // again and add to tasks_ while it would still be iterated.
    std::vector<Task> due;
    for (auto it = tasks_.begin(); it != tasks_.end();) {
        // A request made in frame 10 is skipped for the rest of frame 10 and runs from frame 11
        // on.
        if (it->frame < now) {
            due.push_back(std::move(*it));
            it = tasks_.erase(it);
        } else {
            ++it;
        }
    }
    for (Task& t : due) t.run();
}

// An outcome that fails is returned as it is; the permission is looked at only after a success, so
// it can turn a success into a denial but cannot hide another error.
MakerArError DesktopMakerAr::WithCamera(const char* key, const char* call) {
    const MakerArError e = Outcome(key, call);
    if (e != MakerArError::None || HasCameraPermission()) return e;
    Log::Info("[MakerAR] {0}: the camera permission is not held", call);
    return MakerArError::CameraPermissionDenied;
}

MakerArError DesktopMakerAr::CreateSession() {
    // Creating again while a session exists succeeds without drawing another outcome.
    if (created_) return MakerArError::None;
    const MakerArError e = WithCamera("maker-create", "create");
    created_ = e == MakerArError::None;
    return e;
}

MakerArError DesktopMakerAr::Configure(const MakerArConfig& config) {
    if (!created_) return MakerArError::None;
    const MakerArError e = Outcome("maker-configure", "configure");
    // A refused configuration leaves the previous one in force.
    if (e == MakerArError::None) config_ = config;
    return e;
}

MakerArError DesktopMakerAr::Resume() {
    if (!created_) return MakerArError::None;
    const MakerArError e = WithCamera("maker-resume", "resume");
    if (e != MakerArError::None) return e;
    running_ = true;
    // After a pause the world still has its start time, so this keeps it, and the planes' clock
    // has run on through the pause.
    world_.StartSession(clock_.time());
    return e;
}

MakerArError DesktopMakerAr::Pause() {
    if (!created_) return MakerArError::None;
    const MakerArError e = Outcome("maker-pause", "pause");
    // Pausing leaves the tracked planes and the world's session in place; only Stop drops them.
    if (e == MakerArError::None) running_ = false;
    return e;
}

MakerArError DesktopMakerAr::Stop() {
    if (!created_) return MakerArError::None;
    const MakerArError e = Outcome("maker-stop", "stop");
    // A failed stop changes nothing, so the session stays created and can be stopped again.
    if (e != MakerArError::None) return e;
    created_ = running_ = cameraAuto_ = false;
    LoseAll();
    world_.StopSession();
    return e;
}

// Callers may still hold these shared states, so each is marked Stopped and its revision raised
// before the lists let go of it. Clearing alone would leave those holders with planes that seem to
// be tracked.
void DesktopMakerAr::LoseAll() {
    for (auto& p : tracked_) {
        p->tracking = MakerTrackingState::Stopped;
        ++p->revision;
    }
    tracked_.clear();
    byWorldPlane_.clear();
    newPlanes_.clear();
}

MakerArError DesktopMakerAr::Update() {
    // Cleared before any early return, so "new" means new in the latest Update, even when that one
    // failed or did not run.
    newPlanes_.clear();
    if (!running()) return MakerArError::None;
    const MakerArError e = Outcome("maker-update", nullptr);
    // A failed update keeps the tracked planes as they were.
    if (e != MakerArError::None) return e;
    // With plane finding configured off, planes from an earlier configuration are given up as
    // well.
    if (!config_.FindsHorizontalPlanes()) {
        LoseAll();
        return e;
    }
    std::set<std::string> seen;
    for (const ArWorld::Seen& s : world_.Visible(clock_.time())) {
        const SimulatedPlane& wp = *s.plane;
        seen.insert(wp.id);
        auto it = byWorldPlane_.find(wp.id);
        if (it == byWorldPlane_.end()) {
            auto state = std::make_shared<MakerPlaneState>();
            state->id = nextId_++;
            state->name = wp.id;
            state->centerPose.position = wp.center;
            state->extentX = s.size.x;
            state->extentZ = s.size.y;
            state->polygon = SimulatedPlane::Boundary(s.size);
            tracked_.push_back(state);
            byWorldPlane_[wp.id] = state;
            // One state is shared by tracked_, byWorldPlane_ and this list, so later changes show
            // through each handle.
            newPlanes_.emplace_back(state);
            continue;
        }
        MakerPlaneState& p = *it->second;
        // The revision rises only on a real change, which lets a holder notice new geometry by
        // comparing numbers.
        if (p.extentX != s.size.x || p.extentZ != s.size.y || !(p.centerPose.position == wp.center)) {
            p.centerPose.position = wp.center;
            p.extentX = s.size.x;
            p.extentZ = s.size.y;
            p.polygon = SimulatedPlane::Boundary(s.size);
            ++p.revision;
        }
    }
    // Planes missing from this pass are stopped one by one, in the manner of LoseAll. The name is
    // the world plane's id, which is why it serves as the key in both lookups.
    for (auto it = tracked_.begin(); it != tracked_.end();) {
        if (seen.count((*it)->name)) {
            ++it;
            continue;
        }
        (*it)->tracking = MakerTrackingState::Stopped;
        ++(*it)->revision;
        // The map entry goes first, since its key is read through the element erased next.
        byWorldPlane_.erase((*it)->name);
        it = tracked_.erase(it);
    }
    return e;
}

void DesktopMakerAr::SetCameraTextureNameAuto() { cameraAuto_ = true; }

void DesktopMakerAr::SetDisplayGeometry(int width, int height) {
    displayWidth_ = width;
    displayHeight_ = height;
}

// Until a positive size is set, the screen's own size is used, separately for width and height.
int DesktopMakerAr::ViewWidth() const { return displayWidth_ > 0 ? displayWidth_ : Screen::width(); }
int DesktopMakerAr::ViewHeight() const {
    return displayHeight_ > 0 ? displayHeight_ : Screen::height();
}

// Planes are tested as the last Update left them, not as the world has them now, so hits agree
// with what GetPlanes returns.
void DesktopMakerAr::HitTest(Vector2 screenPoint, std::vector<MakerHitResult>& hits) const {
    hits.clear();
    if (!running()) return;
    const Ray ray = world_.camera().ScreenRay(screenPoint, ViewWidth(), ViewHeight());
    for (const auto& p : tracked_) {
        // HitDistance needs only the centre's height, so a temporary plane with just the centre is
        // enough; the extent is tested afterwards.
        SimulatedPlane surface;
        surface.center = p->centerPose.position;
        auto d = ArWorld::HitDistance(ray, surface);
        if (!d) continue;
        const Vector3 at = ray.GetPoint(*d);
        const Vector2 local{at.x - surface.center.x, at.z - surface.center.z};
        if (!SimulatedPlane::InsideBoundary({p->extentX, p->extentZ}, local)) continue;
        MakerHitResult h;
        h.hitPose.position = at;
        h.distance = *d;
        h.trackable = MakerHitResult::Trackable::Plane;
        h.plane = MakerPlane(p);
        hits.push_back(h);
    }
    for (Vector3 point : world_.points()) {
        const Vector3 to = point - ray.origin;
        // The dot product gives how far along the ray its nearest place to the point lies, for a
        // direction of length one. From the origin along (0, 0, 1), the point (0.01, 0, 2) gives 2
        // and lies 0.01 off the ray.
        const float along = to.x * ray.direction.x + to.y * ray.direction.y + to.z * ray.direction.z;
        // Points behind the ray's start, or farther from it than kPointRadius, are no hit.
        if (along <= 0 || (ray.GetPoint(along) - point).Magnitude() > kPointRadius) continue;
        MakerHitResult h;
        h.hitPose.position = point;
        h.distance = along;
        h.trackable = MakerHitResult::Trackable::Point;
        hits.push_back(h);
    }
    // Plane and point hits share one list, nearest first; at equal distance planes stay ahead
    // because they were added first.
    std::stable_sort(hits.begin(), hits.end(), [](const MakerHitResult& a, const MakerHitResult& b) {
        return a.distance < b.distance;
    });
}

void DesktopMakerAr::GetPlanes(PlaneQuery which, std::vector<MakerPlane>& planes) const {
    planes.clear();
    if (which == PlaneQuery::New) {
        // This is the list of the latest Update, so asking twice in between gives the same planes.
        planes = newPlanes_;
        return;
    }
    for (const auto& p : tracked_) planes.emplace_back(p);
}

// An id not tracked at present gives an empty MakerPlane.
MakerPlane DesktopMakerAr::PlaneOf(const std::string& planeId) const {
    auto it = byWorldPlane_.find(planeId);
    return it == byWorldPlane_.end() ? MakerPlane() : MakerPlane(it->second);
}

void DesktopMakerAr::LogDebug(const std::string& line) { Log::Info("[MakerAR] {0}", line); }

void DesktopMakerAr::LogError(const std::string& line) { Log::Error("[MakerAR] {0}", line); }

}  // namespace wl
