/*
 * Declares a component that keeps handles to its controls beside the state of its timed
 * transitions and its progress value. Set-up enters through Awake, which does nothing but call
 * Init. The two layouts are stored as position and size pairs, and both detail entry points meet
 * in showDetail. Selected entries are held as references into a catalogue that can be replaced
 * while the component lives.
 */
#pragma once
#include "content/ContentsManager.h"
#include "content/StoryItemData.h"
#include "content/StoryItemRef.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/core/Canvas.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/media/VideoPlayer.h"

namespace wl {

// Register takes the type by reference only, so a forward declaration is enough here.
class Registry;

// The current-story panel: colour, preview video, texts, and the action button that
// downloads the story or opens it in the AR scene.
class CurrentStoryContent : public Component {
    WL_COMPONENT(CurrentStoryContent, Component)
public:
    Handle<Canvas> canvas;
    Handle<ContentsManager> contentsManager;
    Handle<Text> textButton;
    Handle<Image> imageButtomColor;
    Handle<Slider> sliderProgress;
    Handle<Button> buttonPlayOrDownload;
    Handle<Button> buttonEnterDetail;
    Handle<Button> buttonExitDetail;
    Handle<Button> buttonMute;
    Handle<Button> buttonMask;
    Handle<VideoPlayer> videoPlayer;
    Handle<Image> imageVideoMask;
    Handle<Text> storyTitle;
    Handle<Text> textSummary;
    Handle<Text> textDetail;
    Handle<Text> textVersion;
    Handle<GameObject> cornerMask;
    // Stands in for the camera's clear colour: the graphic drawn behind everything.
    Handle<Graphic> cameraBackground;

    // Null until assigned, so code that uses it depends on set-up having run first.
    RectTransform* content = nullptr;
    bool detailMode = false;
    Vector3 summayModePos;
    Vector3 detailModePos;
    Vector2 summaryModeSize;
    Vector2 detailModeSize;

    bool isPlayingScaling = false;
    float scaleInterval = 0.2f;
    float scaleTimer = 0;
    bool isPlayingVideoFading = false;
    float fadeInterval = 0.3f;
    float fadeTimer = 0;
    bool isSwitchContent = false;

    // Catalogue entries by place and id: the catalogue is replaced when it is loaded again.
    StoryItemRef currentSelectedSid;
    // A kept StoryItemData pointer would dangle after ResManager::Init, which assigns a new
    // catalogue over the old items.
    StoryItemRef aimSid;
    bool videoMute = false;
    float currentProgress = 0;
    float targetProgress = 0;

    void Awake() override { Init(); }
    void Update() override;
    void OnDisable() override;

    // ResManager::GetStoryItemData returns null for an unknown id, so a caller that passes its
    // result straight on can pass null.
    void InitWithStoryDataItem(StoryItemData* sid);
    void SetButtonColorAttribute(Color color, bool postive, bool horizontal);
    void SetButtonColorProgress(float p);
    void SetMute();
    void RestoreMute();

    void Init();
    void showDetail(bool en);
    void ContentDownloadProgress(float progress);
    Routine LoadStoryScene();
    Routine LoadProgress();
    Routine SmoothSwicthContent();
    Routine VideoFade(bool fadein);

    void OnPlayOrDownload();
    void OnMute();
    // Argument-free forms of showDetail, so that both directions share one implementation.
    void EnterDetail() { showDetail(true); }
    void ExitDetail() { showDetail(false); }

    static void Register(Registry& r);

private:
    void SetProgress(float value);
    Text* ProgressLabel() const;
    void ShowProgressBar(bool on);
    // Takes a reference, so the caller must already have resolved an existing entry.
    void SetPreviewVideo(const StoryItemData& sid);
    void ApplyMute(bool mute);
    void SetLayout(Vector3 pos, Vector2 size);
};

}  // namespace wl
