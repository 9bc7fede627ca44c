#pragma once
#include <memory>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"

namespace wl {

class DialogueBase;
class Material;
class Registry;
class Sprite;

// The shark story (a dialogue story with no input steps): bubbles at the lip with every role
// line, tears, a changed skin, and a fade to nothing at the end.
class Shark : public Component {
    WL_COMPONENT(Shark, Component)
public:
    static constexpr const char* kLipBone = "shark:ww_ch_shark_model_shrk_S_L_lowLip_Jnt3";
    static constexpr const char* kLeftEye = "shark:ww_ch_shark_rig_L_Eye_J1";
    static constexpr const char* kRightEye = "shark:ww_ch_shark_rig_R_Eye_J1";
    static constexpr const char* kBubbles = "Particles/Bubble/Buddle";
    static constexpr const char* kTearLeft = "Particles/Tears/Tear_L";
    static constexpr const char* kTearRight = "Particles/Tears/Tear_R";
    static constexpr const char* kFadeShader = "Custom/EmisOp";
    static constexpr const char* kPlainShader = "Legacy Shaders/Self-Illumin/Diffuse";
    static constexpr float kFadeSpeed = 0.3f;  // opacity per second

    std::shared_ptr<Material> material;  // the shark's skin, shared by its renderers
    std::shared_ptr<Sprite> originalTex;
    std::shared_ptr<Sprite> newTex;
    Handle<GameObject> buddleNode;
    Handle<GameObject> tear_L;
    Handle<GameObject> tear_R;
    float alpha = 1;
    bool bFading = false;
    Handle<DialogueBase> dialogueBase;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ChangeTexture();
    void PlayWaterBubbles();
    void PlayTears();
    void Disappear();

    static void Register(Registry& r);

private:
    bool lipSearched_ = false;
    bool eyesSearched_ = false;
    int roleLineSub_ = 0;
};

}  // namespace wl
