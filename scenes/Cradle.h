#pragma once
#include <memory>

#include "scenes/LetterStepScript.h"

namespace wl {

class ColorGrading;
class Light;
class Tween;

// The cradle story (word "CRADLE"): night falls (the scene's own lights go out and the
// camera's colour grading blends in), the letters of the word, a tap that dims the
// searchlight, and the night light that takes its place. Taps count on release.
class Cradle : public LetterStepScript {
    WL_COMPONENT(Cradle, LetterStepScript)
public:
    static constexpr const char* kWord = "CRADLE";
    static constexpr const char* kSceneLights = "Lights";
    static constexpr const char* kSearchlight = "Light";
    static constexpr float kBlendTime = 2;
    static constexpr float kSpotOn = 1.3f;
    static constexpr float kSpotDimmed = 0.1f;

    Handle<Light> spotLight;
    Handle<Light> pointLight;
    Handle<ColorGrading> colorGrading;
    Handle<GameObject> sceneLights;  // the scene's "Lights", hidden while the story plays

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Touch(int mode);
    void OpenNightlight();

    static void Register(Registry& r);

private:
    std::shared_ptr<Tween> blend_;
};

}  // namespace wl
