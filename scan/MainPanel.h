#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/MathTypes.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "scan/ScanTarget.h"

namespace wl {

class AssetBundle;
class AudioSource;
class JavaObject;
class ModelAsset;
class ScanEffect;
class RgbTexture;
class ScanPanel;
class ScreenRecording;

// The AR scene's controller: prompts the child to scan the story's word, captures the screen
// for the recognition plug-in, opens plane search on a match and starts placement on a tap,
// and goes back to the prompt or to story selection when a story ends or is closed.
class MainPanel : public Component, public ScanTarget {
    WL_COMPONENT(MainPanel, Component)
public:
    static constexpr const char* kHomeIcon = "UI/Main/Home";
    static constexpr const char* kCloseIcon = "UI/Main/Close";
    static constexpr const char* kTapSound = "Audios/Tap";
    static constexpr const char* kCaptureSound = "Audios/Capture";
    static constexpr float kPressedScale = 1.3f;
    static constexpr float kPressSeconds = 0.2f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr int kJpegQuality = 75;

    // The live controller, for the plug-in callbacks (main thread only).
    static Handle<MainPanel> mainPanel;

    Handle<GameObject> permissionPanel;
    Handle<GameObject> guidePanel;
    Handle<GameObject> loadPanel;
    Handle<ScanPanel> scanPanel;
    Handle<Button> closeButton;
    Handle<GameObject> scanButton;
    Handle<GameObject> scanEffect;
    Handle<ScanEffect> scanEffectBehaviour;
    Handle<Image> wordLabel;
    Handle<Text> wordLabelText;
    Handle<GameObject> copyrightLabel;
    Handle<Text> infoLabel;
    std::string storyTitle;
    std::string storyFilename;
    Handle<GameObject> modelRoot;
    Handle<GameObject> wordObj;
    // The story's bundle while its model is shown (at most one), and the model asset in it.
    std::shared_ptr<AssetBundle> bundle;
    std::shared_ptr<ModelAsset> wordObjTemplate;
    Handle<GameObject> alphabet;
    bool bLoadingModel = false;
    Handle<ScreenRecording> replayCam;
    Handle<AudioSource> audioSource;
    bool bFreePlay = false;
    std::unique_ptr<RgbTexture> captureTexture;
    std::shared_ptr<JavaObject> javaclass;

    MainPanel();
    ~MainPanel() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnScanPointerDown();
    void OnScanPointerUp();
    void OnClose();
    void OnCapture();
    void ShowScanPanel() override;
    void Reset() override;
    const std::string& ScanWord() const override { return storyFilename; }
    void ScanCompleted();
    void HitPoseAction(Vector3 pos, float scale);
    void OcrClickActon(const std::string& name, Vector3 pos, float scale);
    void Word_CompletedEvent();
    void UpdateJavaFunc();
    void CheckCamRights();

    // Placement's way back: the close icon, shown once the story's bundle is loaded.
    void SetCloseIcon(const char* sprite);

    static void Register(class Registry& r);

private:
    Routine StartRoutine();
    Routine CaptureScreen();
    Routine HintHide();
    Routine CaptureImage();
    void Scan();
    void PlacementDone(bool ok);
    void UnloadBundle();
    void ShowPrompt(bool on);
    void PlaySound(const char* path);
    void GoToStorySelection();
    void HookScanButton();
};

}  // namespace wl
