#pragma once
#include <memory>
#include <string>

#include "platform/desktop/render/PngJpegDecoder.h"
#include "platform/desktop/render/RenderTextures.h"
#include "platform/engine/core/MathTypes.h"

namespace wl {

class AssetBundle;
class Animator;
class GameObject;
class Scene;
class Transform;

// A bundle's model alone in a scene of its own, lit, with a camera orbiting its bounds: drawn
// once into a picture headless, or in a window where dragging orbits and a click flips "Next".
class BundlePreview {
public:
    BundlePreview();
    ~BundlePreview();

    // Loads the bundle and places the model that bears its name; false with the reason.
    bool Load(const std::string& file, std::string& error);
    // Degrees about the model's vertical axis; 0 looks at the model's right side.
    void set_orbit(float yaw) { yaw_ = yaw; }
    // Runs a few frames (the model's components start, its animator poses it) and writes the
    // picture headless as PNG.
    bool WriteScreenshot(const std::string& png, int width, int height, std::string& error);
    // Until the window closes or Escape; false with the reason when no window opens.
    bool RunWindow(int width, int height, std::string& error);

private:
    void PlaceCamera();
    void Frames(int n);
    void OnFinger(Vector2 p, bool down);
    PngJpegDecoder decoder_;
    RenderTextures pictures_;
    std::shared_ptr<AssetBundle> bundle_;
    Scene* scene_ = nullptr;
    GameObject* model_ = nullptr;
    Animator* animator_ = nullptr;
    Transform* camera_ = nullptr;
    Vector3 centre_{0, 0, 0};
    float radius_ = 1;
    float yaw_ = 0;
    float pitch_ = 20;
    bool pressed_ = false;
    bool dragged_ = false;
    Vector2 last_{0, 0};
};

}  // namespace wl
