/*
 * Puts one bundled model into a scene of its own and shows it through an orbiting camera, in a
 * window or as a single picture. Load must succeed first, because it fills the scene, model and
 * camera pointers that the drawing paths use without a check. The orbit is held in yaw_ and
 * pitch_, which OnFinger changes, and PlaceCamera turns them into a position around the centre and
 * radius that Load measured. Both drawing paths tick the engine by a fixed step before they draw.
 */
#include "tools/BundlePreview.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/ProjectRoot.h"
#include "platform/desktop/render/GlScreen.h"
#include "platform/desktop/render/SdlWindow.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/runtime/Engine.h"
#include "platform/engine/world/Bounds.h"
#include "platform/engine/world/Camera.h"
#include "platform/engine/world/Light.h"
#include "platform/engine/world/MeshFilter.h"
#include "platform/engine/world/SkinnedMeshRenderer.h"

namespace wl {

namespace {
// Seconds per tick, whatever the real time between frames; the ten frames before a screenshot
// advance the model by 10/60, about 0.17 s.
constexpr float kStep = 1.f / 60;
constexpr float kFieldOfView = 40;
// Degrees of orbit per pixel dragged.
constexpr float kDragDegrees = 0.4f;

// What the model's renderers cover in the world, as bound (the skinned mesh unbent).
bool BoundsOf(const GameObject& go, Bounds& all, bool& any) {
    // A skinned renderer decides the mesh even when its own is null; a mesh filter is looked at
    // only without one, and counts only beside a MeshRenderer. Objects with no mesh add nothing,
    // but their children are still visited.
    const glm::mat4 m = go.transform()->localToWorldMatrix();
    std::shared_ptr<Mesh> mesh;
    if (const auto* skinned = go.GetComponent<SkinnedMeshRenderer>()) mesh = skinned->sharedMesh;
    else if (const auto* filter = go.GetComponent<MeshFilter>(); filter && go.GetComponent<MeshRenderer>())
        mesh = filter->mesh;
    if (mesh && !mesh->positions.empty()) {
        const Bounds b = Bounds::Transformed(m, mesh->boundsMin(), mesh->boundsMax());
        // The first box found seeds the union. Growing the caller's zero box instead would pull
        // the origin into the bounds of a model that stands elsewhere.
        if (!any) all = b;
        all.min = {std::min(all.min.x, b.min.x), std::min(all.min.y, b.min.y),
                   std::min(all.min.z, b.min.z)};
        all.max = {std::max(all.max.x, b.max.x), std::max(all.max.y, b.max.y),
                   std::max(all.max.z, b.max.z)};
        any = true;
    }
    for (const auto& child : go.children()) BoundsOf(*child, all, any);
    return any;
}
}  // namespace

BundlePreview::BundlePreview() = default;

BundlePreview::~BundlePreview() {
    if (bundle_) bundle_->Unload(true);
}

bool BundlePreview::Load(const std::string& file, std::string& error) {
    std::vector<std::string> problems;
    bundle_ = AssetBundle::LoadFromFile(file, &problems);
    if (!bundle_) {
        // Only the first problem is passed on.
        error = problems.empty() ? "the bundle did not load" : problems.front();
        return false;
    }
    auto asset = bundle_->LoadAsset(bundle_->name());
    if (!asset) {
        error = "no model asset named '" + bundle_->name() + "'";
        return false;
    }
    scene_ = Engine::Instance().scenes().Activate("Preview", nlohmann::json::array());
    model_ = AssetBundle::Instantiate(asset);
    if (!model_) {
        error = "the model could not be built";
        return false;
    }
    animator_ = model_->GetComponentInChildren<Animator>();
    Bounds b{};
    bool any = false;
    // A model without any mesh keeps the default centre at the origin and radius 1, so the camera
    // still gets a usable place.
    if (BoundsOf(*model_, b, any)) {
        centre_ = b.center();
        const Vector3 s = b.size();
        // Half the box's diagonal, the radius of the sphere around it: a 2 x 1 x 2 box gives 0.5 *
        // 3 = 1.5. The floor of 0.05 keeps the camera distance and clip planes above zero for a
        // tiny model.
        radius_ = std::max(0.05f, 0.5f * std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z));
    }
    auto camera = std::make_unique<GameObject>("Main Camera");
    auto* cam = camera->AddComponent<Camera>();
    cam->fieldOfView = kFieldOfView;
    // The clip planes scale with the model, so both small and large ones fit: for radius 1 they
    // are 0.05 and 100, with the camera about 3.4 away.
    cam->nearClipPlane = radius_ * 0.05f;
    cam->farClipPlane = radius_ * 100;
    cam->backgroundColor = {0.82f, 0.88f, 0.93f, 1};
    // Taken before the move below; moving the unique_ptr leaves the object at its address, so the
    // pointer stays good while the scene keeps the camera.
    camera_ = camera->transform();
    scene_->AddRoot(std::move(camera));
    auto sun = std::make_unique<GameObject>("Sun");
    sun->transform()->localRotation = Transform::Euler(40, -30, 0);
    sun->AddComponent<Light>()->type = Light::Type::Directional;
    scene_->AddRoot(std::move(sun));
    PlaceCamera();
    return true;
}

void BundlePreview::PlaceCamera() {
    // A sphere exactly fills a cone of view at radius / sin(half the angle); the 1.15 adds a
    // margin. Radius 1 gives 1.15 / sin(20°), about 3.36.
    const float distance = 1.15f * radius_ / std::sin(glm::radians(kFieldOfView / 2));
    const float yaw = glm::radians(yaw_), pitch = glm::radians(pitch_);
    // Yaw 0 and pitch 0 give (1, 0, 0); yaw 90 gives (0, 0, -1). The vector has length 1, so the
    // distance alone sets how far away the camera is.
    const Vector3 offset{std::cos(pitch) * std::cos(yaw), std::sin(pitch),
                         -std::cos(pitch) * std::sin(yaw)};
    camera_->set_position(centre_ + offset * distance);
    camera_->LookAt(centre_);
}

void BundlePreview::Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Instance().Tick(kStep);
}

bool BundlePreview::WriteScreenshot(const std::string& png, int width, int height,
                                    std::string& error) {
    Screen::SetSize(width, height);
    GlScreen screen(decoder_, &pictures_);
    if (!screen.Open(nullptr, width, height, ProjectRoot::Default() + "/assets/shaders", error))
        return false;
    // set_orbit only stores the yaw, so the camera Load placed has to be placed again.
    PlaceCamera();
    Frames(10);
    screen.Draw(scene_);
    return screen.Screenshot(png, error);
}

void BundlePreview::OnFinger(Vector2 p, bool down) {
    // The first down event starts a press and turns nothing; further down events are moves until
    // the finger lifts.
    if (down && !pressed_) {
        pressed_ = true;
        dragged_ = false;
    } else if (down) {
        const Vector2 d{p.x - last_.x, p.y - last_.y};
        // Movement of any size makes the press a drag, and its release then leaves "Next" alone.
        if (std::abs(d.x) + std::abs(d.y) > 0) dragged_ = true;
        yaw_ += d.x * kDragDegrees;
        // The limit keeps the camera off the vertical axis, where the view direction would run
        // along the up direction. 100 pixels are 40 degrees: pitch 20 becomes -20, or stops at 80
        // the other way.
        pitch_ = std::clamp(pitch_ - d.y * kDragDegrees, -80.f, 80.f);
        PlaceCamera();
    } else {
        pressed_ = false;
        // A click without a drag is the story's "Next".
        if (!dragged_ && animator_) animator_->SetBool("Next", !animator_->GetBool("Next"));
    }
    // Kept on every event, so each move turns the camera by the distance since the event before
    // it.
    last_ = p;
}

bool BundlePreview::RunWindow(int width, int height, std::string& error) {
    Screen::SetSize(width, height);
    SdlWindow window;
    SdlWindow::Options options;
    options.width = width;
    options.height = height;
    options.title = "Wordlark bundle preview: " + bundle_->name();
    if (!window.Open(options, error)) return false;
    // Declared after the window, so it is destroyed first, while the window it was opened on still
    // exists.
    GlScreen screen(decoder_, &pictures_);
    if (!screen.Open(&window, width, height, ProjectRoot::Default() + "/assets/shaders", error))
        return false;
    bool quit = false;
    window.hooks().quit = [&quit] { quit = true; };
    window.hooks().back = [&quit](bool down) { quit = quit || down; };
    window.hooks().finger = [this](int finger, Vector2 p, bool down) {
        // Other fingers are ignored; they would overwrite last_ and make the orbit jump.
        if (finger == 0) OnFinger(p, down);
    };
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    while (!quit) {
        window.PumpEvents();
        Frames(1);
        screen.Draw(scene_);
        screen.Present();
        // The deadline advances by a fixed 1/60 s instead of restarting from now, so drawing time
        // does not add to the frame time. After a slow frame the sleep returns at once until the
        // loop has caught up.
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
    return true;
}

}  // namespace wl
