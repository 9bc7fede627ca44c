#pragma once
#include <memory>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"

namespace wl {

class Animator;
class ColorGrading;
class Light;
class Registry;
class Text;
class Tween;

// The dinner story: a tap on the sun turns day into a moonlit night (the camera's colour
// grading blends in over 2 s), and the moon's halo and the stars come out on the way.
class Dinner : public Component {
    WL_COMPONENT(Dinner, Component)
public:
    static constexpr const char* kSunCollider = "Sun Collider";
    static constexpr float kMoonLightTime = 2;
    static constexpr float kHaloAt = 0.9f;  // the blend at which halo and stars come out

    Handle<GameObject> canvasTouchGesture;
    Handle<Text> gestureLable;
    bool bTouchEnable = false;
    Handle<Animator> animator;
    Handle<GameObject> halo;
    Handle<GameObject> stars;
    float haloLightRange = 0.4f;
    // An app particle prefab (as "Particles/..."), placed on the sun when it is tapped.
    std::string particleTemplate;
    Handle<ColorGrading> colorGrading;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void TouchSun();
    void ShowMoonLight();

    static void Register(Registry& r);

private:
    Light* HaloLight() const;
    // The halo and the stars shown or hidden together.
    void ShowNight(bool shown);
    std::shared_ptr<Tween> moonLight_;
};

}  // namespace wl
