/*
 * Waits for SetTouchEnable to name an object, then turns each new one-finger touch on the model
 * into a value of the animator's "Result". Neither answer closes the step: touches go on being
 * judged until SetTouchDisable, and "Result" keeps its value until ResetTouch, another judged
 * touch or a new SetTouchEnable.
 */
#include "scenes/Shoe.h"

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/engine/media/AudioSource.h"
#include "scenes/StoryInput.h"

namespace wl {

void Shoe::Start() {
    animator = StoryInput::FirstAnimator(gameObject());
    audioSource = GetComponent<AudioSource>();
    bTouchEnable = false;
}

void Shoe::Update() {
    if (!bTouchEnable) return;
    Vector2 point;
    bool overControl = false;
    if (!StoryInput::Down(point, overControl)) return;
    if (overControl) {
        Log::Info("[Ant]点击UI");
        return;
    }
    GameObject* hit = StoryInput::Hit(point);
    // A touch that meets no collider is not judged, so "Result" stays and no error sound plays.
    if (!hit) return;
    Log::Info("[Shoe] touch: {0}", hit->name);
    if (hit->name != touchName) {
        SetResult(-1);
        if (AudioSource* own = audioSource.Get(); own && errorAudioClip)
            own->PlayOneShot(errorAudioClip);
    } else {
        SetResult(1);
    }
    // Runs for right and wrong objects alike, in addition to the error clip.
    StoryInput::PlaySound(hit);
}

void Shoe::SetTouchEnable(const std::string& name) {
    bTouchEnable = true;
    touchName = name;
    SetResult(0);
}

void Shoe::SetTouchDisable() {
    bTouchEnable = false;
    touchName.clear();
}

void Shoe::ResetTouch() { SetResult(0); }

void Shoe::SetResult(int value) {
    if (Animator* a = animator.Get()) a->SetInteger(kResult, value);
}

void Shoe::Register(Registry& r) {
    r.Class<Shoe>()
        .Field("errorAudioClip", &Shoe::errorAudioClip)
        .Op("SetTouchEnable", &Shoe::SetTouchEnable)
        .Op("SetTouchDisable", &Shoe::SetTouchDisable)
        .Op("ResetTouch", &Shoe::ResetTouch);
}

}  // namespace wl
