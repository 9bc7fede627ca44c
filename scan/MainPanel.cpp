/*
 * Runs the scan screen from the button press to the placed model. A press captures the screen as a
 * JPEG and hands it to the Java recogniser, whose listener answers through ShowScanPanel or Reset.
 * The scan panel then reports a position, and the story's model is created there. Free play skips
 * the scan and opens the panel by itself. Tweens and callbacks hold a handle to this object and
 * check it, as they can fire after it is gone. bLoadingModel refuses further presses from the
 * button's release until ScanCompleted.
 */
#include "scan/MainPanel.h"

#include <vector>

#include "platform/engine/anim/Tweens.h"
#include "platform/engine/core/Base64.h"
#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Resources.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/services/Device.h"
#include "platform/services/JavaBridge.h"
#include "platform/services/RgbTexture.h"
#include "platform/services/ScreenRecording.h"
#include "platform/services/Services.h"
#include "scan/CaptureGeometry.h"
#include "scan/HWOcrListener.h"
#include "scan/ModelPlacement.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "scan/ScanEffect.h"
#include "scan/ScanPanel.h"
#include "scan/TFliteListener.h"
#include "shell/EventHelper.h"
#include "shell/Global.h"
#include "shell/SceneNames.h"
#include "shell/SettingsKeys.h"
#include "shell/Visibility.h"

namespace wl {

Handle<MainPanel> MainPanel::mainPanel;

namespace {

constexpr const char* kOcrUtils = "com.rararo.ocr.OcrUtils";
constexpr const char* kDetector = "com.rararo.ml.alphabet.Detector";

}  // namespace

MainPanel::MainPanel() = default;
MainPanel::~MainPanel() = default;

void MainPanel::Start() {
    HookScanButton();
    StartCoroutine(StartRoutine());
}

void MainPanel::HookScanButton() {
    GameObject* button = scanButton.Get();
    if (!button) return;
    Handle<MainPanel> self(this);
    EventHelper::SetUpEventDeletgate(button, EventTriggerType::PointerDown, [self](PointerEventData&) {
        if (MainPanel* p = self.Get()) p->OnScanPointerDown();
    });
    EventHelper::SetUpEventDeletgate(button, EventTriggerType::PointerUp, [self](PointerEventData&) {
        if (MainPanel* p = self.Get()) p->OnScanPointerUp();
    });
}

Routine MainPanel::StartRoutine() {
    const Device* device = Services::device;
    Log::Info("------- model: {0}, name:{1}", device ? device->Model() : "",
              device ? device->DeviceName() : "");
    // Set before the recogniser is made, because its listener finds its target through this
    // handle.
    mainPanel = this;
    // The engine's main-thread task queue is always there; the listeners post to it.
    UpdateJavaFunc();
    if (ScanPanel* panel = scanPanel.Get()) {
        panel->Show(false);
        Handle<MainPanel> self(this);
        // The position chosen in the panel comes back here and starts the placing of the model.
        panel->positionAction = [self](Vector3 pos, float scale) {
            if (MainPanel* p = self.Get()) p->HitPoseAction(pos, scale);
        };
    }
    Visibility::Set(loadPanel, false);
    Visibility::Set(permissionPanel, false);
    Visibility::Set(guidePanel, false);
    ShowPrompt(true);
    Visibility::Set(scanButton, true);
    Visibility::Set(scanEffect, false);
    Visibility::Set(copyrightLabel, false);
    Visibility::Set(wordLabel, false);
    if (Image* label = wordLabel.Get()) {
        // Transparent as well as hidden, so that PlacementDone can fade it in.
        label->color = {1, 1, 1, 0};
        wordLabelText = label->gameObject()->GetComponentInChildren<Text>(true);
    }
    if (Text* text = wordLabelText.Get()) text->text.clear();
    if (GameObject* effect = scanEffect.Get()) {
        scanEffectBehaviour = effect->GetComponent<ScanEffect>();
        Handle<MainPanel> self(this);
        // The end of the effect has to reach ScanCompleted, which lifts bLoadingModel; otherwise
        // the scan button would ignore presses after the first scan.
        if (ScanEffect* e = scanEffectBehaviour.Get()) e->ScanCompletedMethod.Subscribe([self] {
            if (MainPanel* p = self.Get()) p->ScanCompleted();
        });
    }
    replayCam = GetComponent<ScreenRecording>();
    audioSource = GetComponent<AudioSource>();

    storyTitle = SettingsKeys::Read(SettingsKeys::STORY_TITLE_KEY);
    storyFilename = SettingsKeys::Read(SettingsKeys::STORY_NAME_KEY);
    // A stored 0 means free play: the scan controls are hidden below and the panel opens without a
    // scan.
    bFreePlay = SettingsKeys::Read(SettingsKeys::STORY_STORY_PRIZE_KEY) == 0;
    Log::Info("MainPanel:Start:storyTitle = {0}, storyFilename = {1}，bFree = {2}", storyTitle,
              storyFilename, bFreePlay);
    // Without a story there is no word to scan for, so the rest of the start, the permission check
    // included, is skipped.
    if (storyFilename.empty()) {
        GoToStorySelection();
        co_return;
    }
    if (Text* label = infoLabel.Get()) label->text = "请扫描单词“" + storyFilename + "”";
    if (bFreePlay) {
        ShowPrompt(false);
        Visibility::Set(scanButton, false);
        Visibility::Set(scanEffect, false);
    }
    // Normally the permission check comes after one second. In free play the panel opens at that
    // point and the check follows a second later.
    co_await WaitForSeconds{1};
    if (bFreePlay) {
        if (ScanPanel* panel = scanPanel.Get()) panel->Show(true);
        co_await WaitForSeconds{1};
    }
    CheckCamRights();
}

// The setting counts down the starts that pass without the permission panel. From 2, two starts
// pass and leave 1 and then 0; the next start shows the panel and leaves the value alone, so later
// ones show it too until something else raises it.
void MainPanel::CheckCamRights() {
    const int32_t n = SettingsKeys::Read(SettingsKeys::FIRST_RUNNING_APP);
    if (n <= 0) {
        Visibility::Set(permissionPanel, true);
        return;
    }
    SettingsKeys::Write(SettingsKeys::FIRST_RUNNING_APP, n - 1);
}

// Creates the recogniser for the current mode, text or letters, and gives it a listener that
// reports to this panel.
void MainPanel::UpdateJavaFunc() {
    JavaBridge* java = Services::java;
    if (!java) {
        // A platform without the bridge has no recognisers: scans go unanswered.
        Log::Warning("MainPanel::UpdateJavaFunc: no Java bridge");
        return;
    }
    // Gives the listener a way to hand work to the main thread. The queue is captured by reference
    // and must outlive the listener.
    PluginListener::Poster post = [&tasks = engine().tasks()](std::function<void()> task) {
        tasks.Post(std::move(task));
    };
    // A function and not a pointer, so each call gives the panel that is current then, or null
    // when it is gone.
    PluginListener::TargetLookup target = []() -> ScanTarget* { return mainPanel.Get(); };
    if (Global::bOCRValid) {
        javaclass = java->New(kOcrUtils);
        auto listener = std::make_shared<HWOcrListener>(std::move(post), std::move(target));
        // Only the text listener gets the recogniser, since it calls Release itself after a
        // picture; the letter detector is ended by Destroy in OnDestroy.
        listener->SetPlugin(javaclass);
        javaclass->Call("Init", listener);
    } else {
        javaclass = java->New(kDetector);
        auto listener = std::make_shared<TFliteListener>(std::move(post), std::move(target));
        javaclass->Call("Init", listener, int32_t{0});
    }
}

// Switches the label's parent, so whatever else lies under that object comes and goes with the
// text.
void MainPanel::ShowPrompt(bool on) {
    if (Text* label = infoLabel.Get())
        if (GameObject* prompt = label->gameObject()->parent()) prompt->SetActive(on);
}

// A missing source or clip just means silence.
void MainPanel::PlaySound(const char* path) {
    AudioSource* source = audioSource.Get();
    auto clip = AudioClip::LoadResource(path);
    if (source && clip) source->PlayOneShot(clip);
}

void MainPanel::SetCloseIcon(const char* sprite) {
    Button* button = closeButton.Get();
    if (!button) return;
    // The button's own image is its touch area; the icon is the first image below it.
    std::vector<Image*> images;
    button->gameObject()->GetComponentsInChildren<Image>(images, true);
    for (Image* icon : images)
        if (icon->gameObject() != button->gameObject()) {
            icon->sprite = Sprite::LoadResource(sprite);
            return;
        }
}

void MainPanel::GoToStorySelection() {
    engine().scenes().LoadScene(Global::isDeviceTablet() ? SceneNames::SelectStoryPad
                                                         : SceneNames::SelectStoryPhone);
}

// Pressing only gives sound and movement; the scan starts on release.
void MainPanel::OnScanPointerDown() {
    Log::Info("OnScanPointerDown");
    if (bLoadingModel) return;
    PlaySound(kTapSound);
    if (GameObject* button = scanButton.Get()) Tweens::Scale(button->transform(), kPressedScale, kPressSeconds);
}

void MainPanel::OnScanPointerUp() {
    if (bLoadingModel) return;
    // Set before the tween starts, so a second release while the button is still growing back
    // cannot start another scan.
    bLoadingModel = true;
    GameObject* button = scanButton.Get();
    if (!button) {
        Scan();
        return;
    }
    Handle<MainPanel> self(this);
    // Scan hides the button, so it waits until the button is back at full size.
    Tweens::Scale(button->transform(), 1.f, kPressSeconds)->OnComplete([self] {
        if (MainPanel* p = self.Get()) p->Scan();
    });
}

// The prompt, buttons and labels are hidden before the capture starts, since CaptureScreen reads
// the finished frame and they would be in the picture.
void MainPanel::Scan() {
    ShowPrompt(false);
    Visibility::Set(closeButton, false);
    Visibility::Set(scanButton, false);
    Visibility::Set(wordLabel, false);
    Visibility::Set(copyrightLabel, false);
    Visibility::Set(scanEffect, true);
    if (ScanEffect* e = scanEffectBehaviour.Get()) e->OnScanning();
    StartCoroutine(CaptureScreen());
}

Routine MainPanel::CaptureScreen() {
    // The screen can be read only after the frame is drawn.
    co_await WaitForEndOfFrame{};
    // On a 1080 by 1920 screen, letter mode copies all of it to (420, 0) in a 1920 by 1920 buffer;
    // handwriting copies 1080 by 1620 to (0, 0) in a buffer of that size.
    const CaptureGeometry g =
        CaptureGeometry::For(Global::bOCRValid, Screen::width(), Screen::height());
    Log::Info("Capture Screen: {0}, {1}, {2}, {3}; des: {4}, {5}", 0, 0, g.width, g.height,
              g.destX, g.destY);
    // Allocated by the first scan and reused by later ones.
    if (!captureTexture) captureTexture = std::make_unique<RgbTexture>(g.bufferWidth, g.bufferHeight);
    Log::Info("开始截屏...");
    if (!captureTexture->ReadScreen(0, 0, g.width, g.height, g.destX, g.destY))
        Log::Warning("MainPanel::CaptureScreen: the screen cannot be read");
    // The buffer is only read back by the encoder, so there is nothing to upload.
    Log::Info("应用截屏...");
    Log::Info("结束截屏...");
    const std::vector<uint8_t> jpeg = captureTexture->EncodeToJPG(kJpegQuality);
    if (jpeg.empty()) co_return;
    Log::Info("---- capture screen ----");
    // The picture travels as Base64 text. No result comes back from this call; the listener
    // delivers it later.
    if (javaclass) javaclass->Call("SetBitmap", Base64::Encode(jpeg));
}

// Ends the effect and the press lock only. The scan button stays hidden until Reset brings it
// back, because the recogniser may not have answered yet.
void MainPanel::ScanCompleted() {
    Log::Info("MainPanel::ScanCompleted");
    Visibility::Set(scanEffect, false);
    bLoadingModel = false;
}

// The answer to a matching scan, and also the way HintHide reopens the panel in free play.
void MainPanel::ShowScanPanel() {
    Log::Info("MainPanel::ShowScanPanel");
    if (ScanPanel* panel = scanPanel.Get()) panel->Show(true);
    ShowPrompt(false);
    Visibility::Set(scanButton, false);
    Visibility::Set(scanEffect, false);
}

// Clears the title at once and fades the label out; HintHide restores the controls a second later,
// which leaves time for the fade to be seen.
void MainPanel::Reset() {
    if (Text* text = wordLabelText.Get()) text->text.clear();
    if (Image* label = wordLabel.Get()) Tweens::Color(label, &label->color, {1, 1, 1, 0}, kFadeSeconds);
    StartCoroutine(HintHide());
}

Routine MainPanel::HintHide() {
    co_await WaitForSeconds{1};
    ShowPrompt(true);
    Visibility::Set(scanButton, true);
    Visibility::Set(scanEffect, false);
    Visibility::Set(wordLabel, false);
    Visibility::Set(copyrightLabel, false);
    Visibility::Set(closeButton, true);
    // Must come last: it hides the prompt and the scan button that were just shown, as free play
    // has nothing to scan.
    if (bFreePlay) ShowScanPanel();
}

// The panel supplies only the place and size; the model's name is the story's word.
void MainPanel::HitPoseAction(Vector3 pos, float scale) { OcrClickActon(storyFilename, pos, scale); }

void MainPanel::OcrClickActon(const std::string& name, Vector3 pos, float scale) {
    Log::Info("MainPanel::OcrClickActon({0})", name);
    Visibility::Set(loadPanel, true);
    Handle<MainPanel> self(this);
    // The load panel stays up while the model is created and comes down in PlacementDone, whatever
    // the outcome.
    StartCoroutine(ModelPlacement::CreateModel(*this, name, pos, scale, [self](bool ok) {
        if (MainPanel* p = self.Get()) p->PlacementDone(ok);
    }));
}

void MainPanel::PlacementDone(bool ok) {
    Visibility::Set(loadPanel, false);
    // A failed placement returns to the scan screen in the same way as a failed scan.
    if (!ok) {
        Reset();
        return;
    }
    if (Image* label = wordLabel.Get()) {
        label->gameObject()->SetActive(true);
        Handle<MainPanel> self(this);
        // The title is written only when the fade-in ends, so the label first appears without
        // text.
        Tweens::Color(label, &label->color, {1, 1, 1, 1}, kFadeSeconds)->OnComplete([self] {
            MainPanel* p = self.Get();
            if (Text* text = p ? p->wordLabelText.Get() : nullptr) text->text = p->storyTitle;
        });
    }
    Visibility::Set(copyrightLabel, true);
    ShowPrompt(false);
    Visibility::Set(scanButton, false);
    Visibility::Set(scanEffect, false);
    Visibility::Set(closeButton, true);
    // The gesture guide appears once: the stored 1 becomes 0 as soon as it is shown.
    if (SettingsKeys::Read(SettingsKeys::SHOW_MODEL_FINGER_GESTURE) == 1) {
        Visibility::Set(guidePanel, true);
        SettingsKeys::Write(SettingsKeys::SHOW_MODEL_FINGER_GESTURE, 0);
    }
}

// Removes the finished model and returns to scanning; in free play it leaves for the story
// selection instead.
void MainPanel::Word_CompletedEvent() {
    if (ScanPanel* panel = scanPanel.Get()) panel->TogglePlaneDetection(false);
    if (GameObject* model = wordObj.Get()) wl::Destroy(model);
    wordObj.Reset();
    SetCloseIcon(kHomeIcon);
    Reset();
    if (!bFreePlay) return;
    // Turned off so that another tap cannot start a second close while the scene changes.
    if (Button* button = closeButton.Get()) button->interactable = false;
    GoToStorySelection();
}

// The template goes together with the bundle. With no bundle this does nothing, so OnClose and
// OnDestroy can both call it.
void MainPanel::UnloadBundle() {
    if (!bundle) return;
    bundle->Unload(true);
    bundle.reset();
    wordObjTemplate.reset();
}

// Goes back one step. With a model present it removes the model and returns to scanning; the next
// close finds wordObj empty and leaves for the story selection. Free play leaves at once in either
// case.
void MainPanel::OnClose() {
    if (ScanPanel* panel = scanPanel.Get()) panel->TogglePlaneDetection(false);
    UnloadBundle();
    Resources::UnloadUnusedAssets();
    if (GameObject* model = wordObj.Get()) {
        SetCloseIcon(kHomeIcon);
        Visibility::Set(closeButton, false);
        PlaySound(kTapSound);
        if (GameObject* overlay = alphabet.Get()) wl::Destroy(overlay);
        alphabet.Reset();
        wl::Destroy(model);
        wordObj.Reset();
        Visibility::Set(closeButton, true);
        Reset();
        if (!bFreePlay) return;
    }
    if (Button* button = closeButton.Get()) button->interactable = false;
    GoToStorySelection();
}

void MainPanel::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) OnClose();
}

void MainPanel::OnCapture() {
    PlaySound(kCaptureSound);
    StartCoroutine(CaptureImage());
}

Routine MainPanel::CaptureImage() {
    Log::Info("CaptureImage");
    if (ScreenRecording* recorder = replayCam.Get()) recorder->Screenshot();
    co_await NextFrame{};
}

void MainPanel::OnDestroy() {
    // Only the letter detector takes Destroy, so Global::bOCRValid must still have the value
    // UpdateJavaFunc chose by.
    if (!Global::bOCRValid && javaclass) javaclass->Call("Destroy");
    javaclass.reset();
    UnloadBundle();
    // Clears the handle only if it still names this panel, so a newer panel that has taken it over
    // stays reachable.
    if (mainPanel == this) mainPanel.Reset();
}

void MainPanel::Register(Registry& r) {
    r.Class<MainPanel>()
        .Field("permissionPanel", &MainPanel::permissionPanel)
        .Field("guidePanel", &MainPanel::guidePanel)
        .Field("loadPanel", &MainPanel::loadPanel)
        .Field("scanPanel", &MainPanel::scanPanel)
        .Field("closeButton", &MainPanel::closeButton)
        .Field("scanButton", &MainPanel::scanButton)
        .Field("scanEffect", &MainPanel::scanEffect)
        .Field("wordLabel", &MainPanel::wordLabel)
        .Field("copyrightLabel", &MainPanel::copyrightLabel)
        .Field("infoLabel", &MainPanel::infoLabel)
        .Field("modelRoot", &MainPanel::modelRoot)
        .Field("alphabet", &MainPanel::alphabet)
        .Op("OnScanPointerDown", &MainPanel::OnScanPointerDown)
        .Op("OnScanPointerUp", &MainPanel::OnScanPointerUp)
        .Op("OnClose", &MainPanel::OnClose)
        .Op("OnCapture", &MainPanel::OnCapture)
        .Op("ShowScanPanel", &MainPanel::ShowScanPanel)
        .Op("Reset", &MainPanel::Reset)
        .Op("ScanCompleted", &MainPanel::ScanCompleted)
        .Op("Word_CompletedEvent", &MainPanel::Word_CompletedEvent)
        .Op("UpdateJavaFunc", &MainPanel::UpdateJavaFunc)
        .Op("CheckCamRights", &MainPanel::CheckCamRights);
}

}  // namespace wl
