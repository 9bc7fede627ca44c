/*
 * Steps a model through its dialogue lines and switches its animators' Next flag around them.
 * Start finds the animators and the panel's DialogueSystem and subscribes to it. Each Speaking
 * call clears Next, shows the line at index and advances; when the system reports the end of the
 * user's speech, UserSpeakOver sets Next again. OnDestroy removes the subscriptions and stops
 * recording. Apart from this flow, Update resizes the parent transform by pinch.
 */
#include "dialogue/DialogueBase.h"

#include <algorithm>

#include "dialogue/DialogueSystem.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/Tweens.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "shell/Global.h"

namespace wl {

void DialogueBase::Start() {
    // A list that is already filled is kept; the children are searched only when it is empty.
    if (animators.empty()) {
        std::vector<Animator*> found;
        gameObject()->GetComponentsInChildren<Animator>(found, true);
        for (Animator* a : found) animators.emplace_back(a);
    }
    Log::Info("DialogueBase::Start(Find {0} animator)", animators.size());

    Scene* scene = gameObject()->scene();
    dialoguePanel = scene ? scene->Find(kPanelName, true) : nullptr;
    GameObject* panel = dialoguePanel.Get();
    // Without a panel the dialogue still steps: Speaking advances index but shows nothing.
    if (!panel) return;
    dialogueSystem = panel->GetComponentInChildren<DialogueSystem>(true);
    DialogueSystem* ds = dialogueSystem.Get();
    if (!ds) return;
    // The callbacks capture a bare this, so they must not outlive the component; OnDestroy removes
    // them by the ids kept here.
    speakOverSub_ = ds->onSpeakOverEvent.Subscribe([this] { UserSpeakOver(); });
    roleStartSub_ = ds->onRoleSpeakStartEvent.Subscribe([this] { RoleSpeakStart(); });
    // Without the recogniser the microphone runs for the whole dialogue.
    if (!Global::bASRValid) ds->StartRecording();
}

void DialogueBase::OnDestroy() {
    DialogueSystem* ds = dialogueSystem.Get();
    // If the panel or its system went first, there is nothing left to unsubscribe from or stop.
    if (!dialoguePanel.Get() || !ds || ds->destroyed()) return;
    ds->AudioEndProcess();
    ds->onSpeakOverEvent.Unsubscribe(speakOverSub_);
    ds->onRoleSpeakStartEvent.Unsubscribe(roleStartSub_);
    ds->StopRecording();
}

void DialogueBase::Speaking() {
    Log::Info("index = {0}", index);
    // Past the last line the call leaves Next as it was: with three lines, a fourth call finds
    // index 3 and returns.
    if (index >= static_cast<int>(dialogureInfos.size())) return;
    // Cleared before the line is shown, so a Next set for the previous line does not carry over.
    SetNext(false);
    const DialogueInfo& line = dialogureInfos[static_cast<size_t>(index)];
    // For a language other than CN or EN these stay empty and null, and are still passed to the
    // panel.
    std::string text;
    std::shared_ptr<AudioClip> clip;
    if (Global::language == Language::CN) {
        text = line.text_cn;
        clip = line.audioClip_cn;
    } else if (Global::language == Language::EN) {
        text = line.text_en;
        clip = line.audioClip_en;
    }
    if (DialogueSystem* ds = dialogueSystem.Get(); ds && dialoguePanel.Get())
        ds->ShowTalking(text, clip);
    ++index;
}

void DialogueBase::End() {
    Log::Info("DialogueBase:End");
    onBaseEndEvent.Raise();
}

void DialogueBase::ScaleTo(float value) {
    // Works on the parent, as the pinch does, so both change the same scale; a model without a
    // parent is left alone.
    if (Transform* parent = transform()->parent()) Tweens::Scale(parent, value, 0.5f);
}

void DialogueBase::SetNext(bool on) {
    for (auto& a : animators)
        if (Animator* animator = a.Get()) animator->SetBool(kNext, on);
}

void DialogueBase::SetAnimatorTrigger() { SetNext(true); }
void DialogueBase::ResetAnimatorTrigger() { SetNext(false); }

void DialogueBase::UserSpeakOver() {
    Log::Info("DialogueBase:UserSpeakOver");
    SetAnimatorTrigger();
}

// Passes the panel's event on, so subscribers need to know only this component.
void DialogueBase::RoleSpeakStart() { onRoleSpeakStartEvent.Raise(); }

void DialogueBase::Update() {
    if (!bScale || Input::touchCount() < 2) return;
    const Touch t1 = Input::GetTouch(0), t2 = Input::GetTouch(1);
    // The second finger's landing only records the starting points; otherwise the scale would jump
    // by the difference from an earlier pinch.
    if (t2.phase == TouchPhase::Began) {
        oldTouch1 = t1;
        oldTouch2 = t2;
        return;
    }
    Transform* parent = transform()->parent();
    if (!parent) return;
    const float before = (oldTouch1.position - oldTouch2.position).Magnitude();
    const float now = (t1.position - t2.position).Magnitude();
    const Vector3 s = parent->localScale;
    // The mean of the three axes serves as the current scale. With factor 100, fingers moving from
    // 200 to 250 apart add 0.5, so 1 becomes 1.5; the result is held between minScale and
    // maxScale.
    const float scale =
        std::clamp((now - before) / factor + (s.x + s.y + s.z) / 3, minScale, maxScale);
    parent->localScale = {scale, scale, scale};
    // Moves the reference forward, because the change up to here is already in the scale and would
    // otherwise be added again next frame.
    oldTouch1 = t1;
    oldTouch2 = t2;
}

void DialogueBase::Register(Registry& r) {
    r.Class<DialogueBase>()
        .Field("bScale", &DialogueBase::bScale)
        .Field("bAutoScale", &DialogueBase::bAutoScale)
        .Field("minScale", &DialogueBase::minScale)
        .Field("maxScale", &DialogueBase::maxScale)
        .Field("factor", &DialogueBase::factor)
        .Field("dialogureInfos", &DialogueBase::dialogureInfos)
        .Field("animators", &DialogueBase::animators)
        .Op("Speaking", &DialogueBase::Speaking)
        .Op("End", &DialogueBase::End)
        .Op("ScaleTo", &DialogueBase::ScaleTo)
        .Op("SetAnimatorTrigger", &DialogueBase::SetAnimatorTrigger)
        .Op("ResetAnimatorTrigger", &DialogueBase::ResetAnimatorTrigger)
        .Op("UserSpeakOver", &DialogueBase::UserSpeakOver)
        .Op("RoleSpeakStart", &DialogueBase::RoleSpeakStart);
}

}  // namespace wl
