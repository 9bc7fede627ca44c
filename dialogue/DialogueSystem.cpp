/*
 * Shows a line of text for reading, or plays a voice clip when there is no text. A text goes to
 * the cycler, then either recording or the plain check starts, as Global::bASRValid says. Volume
 * and recognised-text events advance the colouring; the end event stops listening and runs the
 * colouring out on a fast timer. When the cycler reports completion, the panel's children are
 * hidden and onSpeakOverEvent is raised. Start has to run before ShowTalking, as it finds the
 * components and subscribes to their events.
 */
#include "dialogue/DialogueSystem.h"

#include <cctype>

#include "dialogue/AudioVisualization.h"
#include "dialogue/HZ2PY.h"
#include "dialogue/VertexColorCycler.h"
#include "platform/engine/anim/Tweens.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/UnicodeCategory.h"
#include "platform/engine/core/Utf8.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "shell/Global.h"

namespace wl {
namespace {

// The first n characters of a UTF-8 text.
std::string FirstCharacters(const std::string& s, size_t n) {
    size_t i = 0;
    // Counts whole characters while i moves on in bytes, so the cut falls between characters; a
    // text shorter than n comes back whole.
    for (size_t k = 0; k < n && i < s.size(); ++k) Utf8::Next(s, i);
    return s.substr(0, i);
}

std::string Upper(std::string s) {
    // toupper is undefined for negative values other than EOF, and the bytes of non-ASCII text can
    // be negative as plain char.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void DialogueSystem::Start() {
    GameObject* panel = gameObject();
    audioSource = panel->GetComponentInChildren<AudioSource>(true);
    vertexColorCycler = panel->GetComponentInChildren<VertexColorCycler>(true);
    if (VertexColorCycler* c = vertexColorCycler.Get()) {
        // A text assigned beforehand is kept; otherwise the one beside the cycler is used.
        if (!dialogureText) dialogureText = c->GetComponent<Text>();
        Handle<DialogueSystem> self(this);
        completedSub_ = c->onCompleted.Subscribe([self] {
            if (DialogueSystem* s = self.Get()) s->VertexColorCycler_onCompleted();
        });
    }

    ShowIcon(false);
    bSkip = false;
    if (Image* bkg = dialogueBkgImage.Get()) bkg->color = {0, 0, 0, 0};
    ShowChildren(false);

    audioVisual = panel->GetComponentInChildren<AudioVisualization>(true);
    if (AudioVisualization* a = audioVisual.Get()) {
        // The volume event belongs to the instance found here, while the end and text events are
        // static and shared. These handlers capture this, so OnDestroy has to remove them.
        volumeSub_ = a->onAudioVolumeEvent.Subscribe([this](float v) { AudioVolumeProcess(v); });
        endSub_ = AudioVisualization::onAudioEndEvent.Subscribe([this] { AudioEndProcess(); });
        asrSub_ = AudioVisualization::onAudioAsrEvent.Subscribe(
            [this](const std::string& text) { AudioAsrProcess(text); });
    }
    // Comes after the lookups because Refresh sets up dialogureText, which may have been filled in
    // above.
    Refresh();
}

void DialogueSystem::OnDestroy() {
    if (VertexColorCycler* c = vertexColorCycler.Get()) c->onCompleted.Unsubscribe(completedSub_);
    if (AudioVisualization* a = audioVisual.Get()) a->onAudioVolumeEvent.Unsubscribe(volumeSub_);
    // The static events outlive this component, so they are unsubscribed without asking whether
    // audioVisual still resolves.
    AudioVisualization::onAudioEndEvent.Unsubscribe(endSub_);
    AudioVisualization::onAudioAsrEvent.Unsubscribe(asrSub_);
}

void DialogueSystem::Refresh() {
    Global::LoadConfig();
    Text* t = dialogureText.Get();
    if (!t) return;
    const bool chinese = Global::language == Language::CN;
    t->font = chinese ? cnFont : enFont;
    // The constants are hundredths: Chinese gets 1 + 20 / 100 = 1.2, other languages 1.
    t->lineSpacing = 1 + (chinese ? kChineseLineSpacing : kOtherLineSpacing) / 100;
}

void DialogueSystem::ShowChildren(bool on) {
    // The panel itself stays active: dialogues find it by name.
    for (auto& child : gameObject()->children()) child->SetActive(on);
}

void DialogueSystem::ShowIcon(bool skip) {
    if (Image* ico = icoImg.Get()) ico->sprite = skip ? skipSprite : micSprite;
}

// A non-empty text wins, and the clip is then ignored. With neither text nor clip nothing happens
// and no event is raised.
void DialogueSystem::ShowTalking(const std::string& text, std::shared_ptr<AudioClip> clip) {
    if (!text.empty()) {
        ShowChildren(true);
        if (Image* bkg = dialogueBkgImage.Get()) {
            // A fade still running on the same colour is stopped first, so that two do not drive
            // it at once.
            Tweens::Kill(bkg);
            Tweens::Color(bkg, &bkg->color, {0, 0, 0, 0.12f}, 1.f);
        }
        if (VertexColorCycler* c = vertexColorCycler.Get()) c->SetText(text);
        Log::Info("ShowTalking:{0}", text);
        // AudioEndProcess makes the same choice when it stops, so the two match as long as
        // bASRValid stays the same during the turn.
        if (Global::bASRValid) StartRecording();
        else if (AudioVisualization* a = audioVisual.Get()) a->StartCheck();
        return;
    }
    if (!clip) return;
    // Raised before the source is looked up, so listeners hear of the role line even if there is
    // no source to play it.
    onRoleSpeakStartEvent.Raise();
    AudioSource* source = audioSource.Get();
    if (!source) return;
    if (source->isPlaying()) {
        Log::Info("DialogueSystem:ShowTalking(原来声音在播放，先停止)");
        source->Stop();
    }
    source->clip = std::move(clip);
    source->Play();
}

void DialogueSystem::StartRecording() {
    Log::Info("DialogueSystem::StarRecording");
    // The repeating RenderAll of the previous line would colour the new one, and a pending
    // ShowSkipImage would change the icon too early.
    CancelInvoke("RenderAll");
    CancelInvoke("ShowSkipImage");
    bCheckSpeaking = false;
    ShowIcon(false);
    bSkip = false;
    // Counts the recognised characters already turned into steps; a count left from the last turn
    // would hold back the first steps of this one.
    preAsrLen = 0;
    if (AudioVisualization* a = audioVisual.Get()) a->StartRecording();
    Invoke("ShowSkipImage", 5);
}

void DialogueSystem::ShowSkipImage() {
    Log::Info("DialogueSystem::ShowSkipImage");
    ShowIcon(true);
    bSkip = true;
}

// Skipping takes the same path as a normal end: the rest of the line is coloured, and
// onSpeakOverEvent follows once the cycler completes.
void DialogueSystem::SkipRecording() { AudioEndProcess(); }

void DialogueSystem::StopRecording() {
    Log::Info("DialogueSystem::StopRecording");
    bCheckSpeaking = false;
    preAsrLen = 0;
    if (AudioVisualization* a = audioVisual.Get()) a->StopRecording();
}

void DialogueSystem::AudioVolumeProcess(float volume) {
    // Each reading above 0 is worth one colouring step; silence holds the colouring where it is.
    if (volume > 0)
        if (VertexColorCycler* c = vertexColorCycler.Get()) c->UpdateAnimate();
}

// Treats each result as the whole text recognised so far and colours just its growth: with 3
// characters before and 5 now, the cycler gets two steps. A result that is no longer than the last
// one changes nothing.
void DialogueSystem::AudioAsrProcess(const std::string& text) {
    const std::string s = UnicodeCategory::WithoutPunctuationAndWhiteSpace(text);
    const int length = static_cast<int>(Utf8::Length(s));
    VertexColorCycler* cycler = vertexColorCycler.Get();
    if (Global::language == Language::CN) {
        const std::string line = cycler ? cycler->GetTextWithoutPunctuation() : std::string();
        const int lineLength = static_cast<int>(Utf8::Length(line));
        // With fewer than two characters on either side there is nothing to compare, and the text
        // goes on to the colouring unchecked.
        if (length < 2 || lineLength < 2 || bCheckSpeaking) {
            Log::Info("val.Length = {0}, orgText.Length = {1}, bCheckSpeaking = {2}", length,
                      lineLength, bCheckSpeaking);
        } else {
            // For a line starting 你好 the initials are NH, so 你很 passes and 我们 (WM) does not. A
            // mismatch returns before preAsrLen moves, so a later match still colours its full
            // length.
            const std::string orgPy = HZ2PY::Unicode2PY(FirstCharacters(line, 2));
            const std::string asrPy = HZ2PY::Unicode2PY(FirstCharacters(s, 2));
            Log::Info("orgPy: {0}, asrPy: {1}", orgPy, asrPy);
            // Initials only: homophones pass, and a line starting outside the table passes
            // any reading.
            if (Upper(orgPy) != Upper(asrPy) && orgPy.find('?') == std::string::npos) return;
            // One match holds for the rest of the turn, until StartRecording or StopRecording
            // clears it.
            bCheckSpeaking = true;
        }
    }
    const int n = length - preAsrLen;
    if (n <= 0) return;
    Log::Info("DialogueSystem::AudioAsrProcess({0}) - {1} - {2}", s, length, preAsrLen);
    if (cycler)
        for (int k = 0; k < n; ++k) cycler->UpdateAnimate();
    preAsrLen = length;
}

void DialogueSystem::AudioEndProcess() {
    Log::Info("DialogueSystem::AudioEndProcess");
    if (Global::bASRValid) StopRecording();
    else if (AudioVisualization* a = audioVisual.Get()) a->StopCheck();
    RenderAll();
    // Steps every 0.01 s until the cycler completes and VertexColorCycler_onCompleted cancels the
    // repeat.
    InvokeRepeating("RenderAll", 0.01f, 0.01f);
    // Without this the skip icon could still appear after the turn has ended.
    CancelInvoke("ShowSkipImage");
}

void DialogueSystem::RenderAll() {
    if (VertexColorCycler* c = vertexColorCycler.Get()) c->UpdateAnimate();
}

void DialogueSystem::VertexColorCycler_onCompleted() {
    Log::Info("DialogueSystem::VertexColorCycler_onCompleted");
    CancelInvoke("RenderAll");
    if (VertexColorCycler* c = vertexColorCycler.Get()) c->Disappear();
    if (Image* bkg = dialogueBkgImage.Get()) {
        // The backdrop's fade-in may still be running and would bring the colour back.
        Tweens::Kill(bkg);
        bkg->color = {0, 0, 0, 0};
    }
    ShowChildren(false);
    // Raised last, so a listener that shows the next line at once does not have it hidden by the
    // clean-up above.
    onSpeakOverEvent.Raise();
}

// RenderAll and ShowSkipImage are registered under the same strings the timers use, so a rename
// has to change both places.
void DialogueSystem::Register(Registry& r) {
    r.Class<DialogueSystem>()
        .Field("cnFont", &DialogueSystem::cnFont)
        .Field("enFont", &DialogueSystem::enFont)
        .Field("icoImg", &DialogueSystem::icoImg)
        .Field("micSprite", &DialogueSystem::micSprite)
        .Field("skipSprite", &DialogueSystem::skipSprite)
        .Field("dialogueBkgImage", &DialogueSystem::dialogueBkgImage)
        .Field("dialogureText", &DialogueSystem::dialogureText)
        .Op("StartRecording", &DialogueSystem::StartRecording)
        .Op("StopRecording", &DialogueSystem::StopRecording)
        .Op("ShowSkipImage", &DialogueSystem::ShowSkipImage)
        .Op("SkipRecording", &DialogueSystem::SkipRecording)
        .Op("AudioVolumeProcess", &DialogueSystem::AudioVolumeProcess)
        .Op("AudioAsrProcess", &DialogueSystem::AudioAsrProcess)
        .Op("AudioEndProcess", &DialogueSystem::AudioEndProcess)
        .Op("RenderAll", &DialogueSystem::RenderAll)
        .Op("VertexColorCycler_onCompleted", &DialogueSystem::VertexColorCycler_onCompleted)
        .Op("Refresh", &DialogueSystem::Refresh);
}

}  // namespace wl
