/*
 * Holds a story animation until the child has done what is asked. Touch and TouchLetters clear
 * "Next" and set bTouchEnable; Update then takes taps, and bCheckLetters and touchName decide how
 * a tap is judged. A tap step ends in Update itself, a letter step through SetCheck, Check and
 * Next with a delay between them. WriteCompleted sets "Next" directly, without a tap.
 */
#include "scenes/BaseScript.h"

#include <cctype>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/media/VideoPlayer.h"
#include "platform/engine/ui/Text.h"
#include "scenes/LetterMarks.h"
#include "scenes/StoryHint.h"
#include "scenes/StoryInput.h"
#include "shell/SettingsKeys.h"

namespace wl {

void BaseScript::Start() {
    bTouchEnable = false;
    if (canvasTouchGesture) gestureLabel = StoryHint::Prepare(canvasTouchGesture);
    // Animators set beforehand are kept; the search runs only for an empty list, and before
    // SetNext, which works on that list.
    if (animators.empty()) animators = StoryInput::AllAnimators(gameObject());
    SetNext(false);
    if (!videoPlayer) videoPlayer = gameObject()->GetComponentInChildren<VideoPlayer>(true);
}

void BaseScript::Update() {
    if (!bTouchEnable) return;
    GameObject* hit = StoryInput::TapHit(StoryInput::Variant::TouchDown);
    if (!hit) return;
    Log::Info("Hit: {0}", hit->name);
    // In a letter step each hit is passed on and the step stays armed; Check, not this branch,
    // decides when the word is done.
    if (bCheckLetters) {
        SetCheck(hit->name);
        StoryInput::PlaySound(hit);
        return;
    }
    if (hit->name != touchName) return;
    StoryHint::Hide(canvasTouchGesture);
    StoryInput::PlaySound(hit);
    SetNext(true);
    bTouchEnable = false;
}

void BaseScript::Touch(const std::string& name) {
    Log::Info("Touch: {0}", name);
    SetNext(false);
    // Ends a letter step that was still open, so Update compares the next hit with touchName
    // again.
    bCheckLetters = false;
    touchName = name;
    StoryHint::SetLabel(gestureLabel, "点击" + name);
    StoryHint::Show(canvasTouchGesture);
    bTouchEnable = true;
}

void BaseScript::TouchLetters(const std::string& letters) {
    Log::Info("TouchLetters: {0}", letters);
    SetNext(false);
    bCheckLetters = true;
    touchName = letters;
    // One flag per character of touchName: "BED" starts with three false flags.
    checkLetters.assign(letters.size(), false);
    StoryHint::SetLabel(gestureLabel, "点击字母" + letters);
    StoryHint::Show(canvasTouchGesture);
    bTouchEnable = true;
}

void BaseScript::Write(const std::string& letter) {
    // An empty argument names no letter; the stored index stays as it was.
    if (!letter.empty()) {
        // Only the first character counts and its case does not: "b" becomes 'B' and is stored as
        // 1, "A" as 0.
        const int first = std::toupper(static_cast<unsigned char>(letter[0]));
        SettingsKeys::Write(SettingsKeys::ALPHABET_INDEX_KEY, first - 'A');
    }
    if (onShowLetterStroke) onShowLetterStroke();
}

void BaseScript::WriteCompleted() { SetNext(true); }

void BaseScript::PlayVideo() {
    VideoPlayer* player = videoPlayer.Get();
    // A paused player passes this test even if it still reports isPlaying, so Play can follow
    // PauseVideo.
    if (!player || (player->isPlaying() && !player->isPaused())) return;
    Log::Info("PlayVideo");
    player->Play();
}

void BaseScript::PauseVideo() {
    VideoPlayer* player = videoPlayer.Get();
    if (player && player->isPlaying()) player->Pause();
}

void BaseScript::SetCheck(const std::string& name) {
    LetterMarks::Mark(touchName, name, checkLetters);
    Invoke("Check", kCheckDelay);
}

// Runs a second after a letter tap and does nothing while a letter is missing. With the last
// letter tapped at 0 s, the step is closed at 1 s and Next runs at 2 s.
void BaseScript::Check() {
    if (!LetterMarks::AllMarked(checkLetters)) return;
    Log::Info("Check(ok)");
    bTouchEnable = false;
    Invoke("Next", kNextDelay);
    StoryHint::Hide(canvasTouchGesture);
}

void BaseScript::ResetCheck() { LetterMarks::Clear(checkLetters); }

void BaseScript::Next() {
    LetterMarks::Clear(checkLetters);
    SetNext(true);
}

void BaseScript::SetNext(bool value) { StoryInput::SetNext(animators, value); }

void BaseScript::Register(Registry& r) {
    r.Class<BaseScript>()
        .Field("canvasTouchGesture", &BaseScript::canvasTouchGesture)
        .Field("videoPlayer", &BaseScript::videoPlayer)
        .Field("bTouchEnable", &BaseScript::bTouchEnable)
        .Field("animators", &BaseScript::animators)
        .Field("touchName", &BaseScript::touchName)
        .Field("gestureLabel", &BaseScript::gestureLabel)
        .Field("bCheckLetters", &BaseScript::bCheckLetters)
        .Op("Touch", &BaseScript::Touch)
        .Op("TouchLetters", &BaseScript::TouchLetters)
        .Op("Write", &BaseScript::Write)
        .Op("WriteCompleted", &BaseScript::WriteCompleted)
        .Op("PlayVideo", &BaseScript::PlayVideo)
        .Op("PauseVideo", &BaseScript::PauseVideo)
        .Op("SetCheck", &BaseScript::SetCheck)
        .Op("Check", &BaseScript::Check)
        .Op("ResetCheck", &BaseScript::ResetCheck)
        .Op("Next", &BaseScript::Next);
}

}  // namespace wl
