/*
 * Drives one shared material and spawns particles on the model's bones. Start puts on the original
 * picture and ties the bubbles to the dialogue's role-line event; the operations change the skin,
 * add tears or begin a fade that Update carries on frame by frame. OnDestroy undoes the material
 * changes and the subscription.
 */
#include "scenes/Shark.h"

#include "dialogue/DialogueBase.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/world/Material.h"
#include "scenes/StoryEffects.h"

namespace wl {

void Shark::Start() {
    Log::Info("Shark::Start");
    if (material) material->set_mainTexture(StoryEffects::TextureOf(originalTex));
    dialogueBase = GetComponent<DialogueBase>();
    if (DialogueBase* d = dialogueBase.Get()) {
        Handle<Shark> self(this);
        roleLineSub_ = d->onRoleSpeakStartEvent.Subscribe([self] {
            if (Shark* s = self.Get()) s->PlayWaterBubbles();
        });
    }
}

void Shark::Update() {
    if (!bFading) return;
    // Scaling by frame time keeps the fade at about 3.3 seconds (1 / 0.3) at any frame rate; a
    // frame of 0.1 seconds takes off 0.03.
    alpha -= kFadeSpeed * Time::deltaTime();
    // The fade ends here before a negative opacity can reach the shader.
    if (alpha < 0) {
        bFading = false;
        return;
    }
    if (material) material->SetFloat("_OpacityValue", alpha);
}

void Shark::OnDestroy() {
    bFading = false;
    if (material) {
        // The material is shared and may outlive this component, so its shader and picture go back
        // to the starting look.
        material->SetShader(kPlainShader);
        material->set_mainTexture(StoryEffects::TextureOf(originalTex));
    }
    if (DialogueBase* d = dialogueBase.Get()) d->onRoleSpeakStartEvent.Unsubscribe(roleLineSub_);
    roleLineSub_ = 0;
}

void Shark::ChangeTexture() {
    Log::Info("Shark:ChangeTexture");
    if (material) material->set_mainTexture(StoryEffects::TextureOf(newTex));
}

void Shark::PlayWaterBubbles() {
    Log::Info("Shark:ChangeTexture(PlayWaterBubbles)");
    // The flag, not the handle, records the search, so a model without this bone is searched once
    // and not at every role line.
    if (!lipSearched_) {
        lipSearched_ = true;
        buddleNode = StoryEffects::FindModelObject(*this, kLipBone);
    }
    if (!StoryEffects::Spawn(kBubbles, buddleNode.Get()))
        Log::Info("Shark::PlayWaterBubbles(obl == null)");
}

void Shark::PlayTears() {
    if (!eyesSearched_) {
        eyesSearched_ = true;
        tear_L = StoryEffects::FindModelObject(*this, kLeftEye);
        tear_R = StoryEffects::FindModelObject(*this, kRightEye);
    }
    StoryEffects::Spawn(kTearLeft, tear_L.Get());
    StoryEffects::Spawn(kTearRight, tear_R.Get());
}

void Shark::Disappear() {
    if (!material) return;
    if (!StoryEffects::ShaderExists(kFadeShader)) {
        Log::Info("Shark::Disappear::shader no found");
        return;
    }
    // The fade shader goes on before its opacity and map are set, and alpha restarts at 1 to match
    // _OpacityValue.
    material->SetShader(kFadeShader);
    material->SetFloat("_OpacityValue", 1);
    material->SetTexture("_EmisMap", StoryEffects::TextureOf(newTex));
    alpha = 1;
    // A disabled component gets the fade shader at full opacity but does not begin to fade.
    if (enabled()) bFading = true;
}

void Shark::Register(Registry& r) {
    r.Class<Shark>()
        .Field("material", &Shark::material)
        .Field("originalTex", &Shark::originalTex)
        .Field("newTex", &Shark::newTex)
        .Op("ChangeTexture", &Shark::ChangeTexture)
        .Op("PlayWaterBubbles", &Shark::PlayWaterBubbles)
        .Op("PlayTears", &Shark::PlayTears)
        .Op("Disappear", &Shark::Disappear);
}

}  // namespace wl
