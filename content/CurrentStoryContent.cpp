/*
 * Drives the panel of the selected story: its texts, its preview video, the resizing between
 * summary and detail layouts, and the play or download button. InitWithStoryDataItem fills the
 * texts and leaves the selection in aimSid; Update picks that up and runs a fade that swaps the
 * video, and it also advances the resize started by showDetail. The button leads either to a
 * download, whose progress returns through ContentDownloadProgress, or to LoadStoryScene. Init has
 * to run first, since it measures both layouts and connects the buttons. Flags shared between
 * Update and the coroutines keep fades from overlapping.
 */
#include "content/CurrentStoryContent.h"

#include <fmt/format.h>

#include "content/ResManager.h"
#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/media/VideoClip.h"
#include "shell/SceneNames.h"
#include "shell/SettingsKeys.h"
#include "shell/Visibility.h"

namespace wl {
namespace {

// A parent's rectangle in the space its children are laid out in (the root canvas from 0,0).
Rect ParentRect(const GameObject* parent) {
    auto* rt = parent ? dynamic_cast<const RectTransform*>(parent->transform()) : nullptr;
    if (!rt) return {};
    Vector2 s = rt->size();
    if (Canvas* root = Canvas::RootOf(parent); root && root->gameObject() == parent)
        return {0, 0, s.x, s.y};
    // The origin is at the pivot: a 200 by 100 parent with pivot (0.5, 0.5) gives {-100, -50, 200,
    // 100}.
    return {-rt->pivot.x * s.x, -rt->pivot.y * s.y, s.x, s.y};
}


std::string VersionText(float v) { return fmt::format("Version: {}", v); }

}  // namespace

void CurrentStoryContent::Init() {
    content = dynamic_cast<RectTransform*>(transform());
    if (VideoPlayer* vp = videoPlayer.Get()) vp->SetDirectAudioVolume(0, 0.25f);
    Visibility::Set(cornerMask, true);
    Visibility::Set(buttonExitDetail, false);
    Visibility::Set(textVersion, false);

    Handle<CurrentStoryContent> self(this);
    // Listeners go through the handle, so a click after this component is gone does nothing.
    auto hook = [self](const Handle<Button>& b, void (CurrentStoryContent::*fn)()) {
        if (Button* button = b.Get()) button->onClick.AddListener([self, fn] {
            if (CurrentStoryContent* s = self.Get()) (s->*fn)();
        });
    };
    hook(buttonEnterDetail, &CurrentStoryContent::EnterDetail);
    hook(buttonExitDetail, &CurrentStoryContent::ExitDetail);
    hook(buttonPlayOrDownload, &CurrentStoryContent::OnPlayOrDownload);
    hook(buttonMute, &CurrentStoryContent::OnMute);
    if (Button* b = buttonMask.Get()) b->onClick.AddListener([self] {
        if (auto* s = self.Get(); s && !s->detailMode) s->showDetail(true);
    });

    videoMute = false;
    showDetail(false);

    detailModePos = {0, 0, 0};
    if (Canvas* c = canvas.Get()) detailModeSize = c->size();
    // The summary layout is measured from the placed rectangle, so RectIn has to run before the
    // anchors change. With a parent of {0, 0, 800, 600}, a 200 by 100 rectangle at (500, 200) and
    // a centred pivot, the pivot lies at (600, 250) and the stored offset is (200, -50).
    if (content) {
        Rect parent = ParentRect(gameObject()->parent());
        Rect r = content->RectIn(parent);
        // Positions are the pivot's, measured from the parent's centre.
        Vector2 at = Vector2{r.x + r.width * content->pivot.x, r.y + r.height * content->pivot.y} -
                     parent.Centre();
        summayModePos = {at.x, at.y, content->localPosition.z};
        summaryModeSize = {r.width, r.height};
        content->anchorMin = content->anchorMax = {0.5f, 0.5f};
        SetLayout(summayModePos, summaryModeSize);
    }
    // Cancels a resize that showDetail(false) may have started above, as SetLayout has already
    // placed the panel.
    isPlayingScaling = isPlayingVideoFading = isSwitchContent = false;
}

// Relies on the coinciding anchors set in Init: sizeDelta is then the whole size. localPosition
// also carries z, which anchoredPosition lacks.
void CurrentStoryContent::SetLayout(Vector3 pos, Vector2 size) {
    if (!content) return;
    // Centred anchors: the anchored position is the offset from the parent's centre.
    content->sizeDelta = size;
    content->anchoredPosition = {pos.x, pos.y};
    content->localPosition = pos;
}

// Switches the visible controls at once and leaves the resizing to Update. A call for the current
// mode returns early, so it does not restart the animation.
void CurrentStoryContent::showDetail(bool en) {
    Log::Info("showdetail={0}", en);
    if (en == detailMode) return;
    detailMode = en;
    Visibility::Set(cornerMask, !en);
    Visibility::Set(buttonExitDetail, en);
    Visibility::Set(textDetail, en);
    Visibility::Set(textVersion, en);
    Visibility::Set(buttonEnterDetail, !en);
    Visibility::Set(textSummary, !en);
    if (Graphic* bg = cameraBackground.Get())
        bg->color = en ? Color::FromBytes(140, 140, 140, 255) : Color{1, 1, 1, 1};
    isPlayingScaling = true;
    scaleTimer = 0;
}

void CurrentStoryContent::Update() {
    if (isPlayingScaling) {
        scaleTimer += Time::deltaTime();
        // The clamp makes the last step land on the target. With scaleInterval 0.5 and scaleTimer
        // 0.125, t is 0.25, and a width going from 200 to 1000 is then 400.
        float t = std::clamp(scaleTimer / scaleInterval, 0.f, 1.f);
        Vector3 from = detailMode ? summayModePos : detailModePos;
        Vector3 to = detailMode ? detailModePos : summayModePos;
        Vector2 fromSize = detailMode ? summaryModeSize : detailModeSize;
        Vector2 toSize = detailMode ? detailModeSize : summaryModeSize;
        SetLayout({Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t)},
                  {Lerp(fromSize.x, toSize.x, t), Lerp(fromSize.y, toSize.y, t)});
        if (scaleTimer >= scaleInterval) isPlayingScaling = false;
    }
    // A selection made during a running switch stays in aimSid and is taken up once the flag
    // clears.
    if (!isSwitchContent && aimSid) StartCoroutine(SmoothSwicthContent());
}

// Without the reset, a fade cut short by disabling would keep Update from starting another and
// make VideoFade return at once.
void CurrentStoryContent::OnDisable() {
    // Stopped routines cannot clear their own flags.
    isSwitchContent = isPlayingVideoFading = false;
}

void CurrentStoryContent::InitWithStoryDataItem(StoryItemData* sid) {
    if (!sid) return;
    Log::Info("CurrentStoryContent::InitWithStoryDataItem({0})", sid->id);
    if (Button* b = buttonPlayOrDownload.Get())
        if (Image* img = b->GetComponent<Image>()) img->color = sid->rgbaColor;
    ShowProgressBar(false);
    Visibility::Set(imageButtomColor, false);
    // Later code resolves the item through this reference instead of keeping sid. Setting aimSid
    // is what makes Update start the fade.
    currentSelectedSid = StoryItemRef::To(sid);
    aimSid = currentSelectedSid;
    if (Text* t = textButton.Get()) t->text = sid->downloaded ? "开始" : "下载";
    SetPreviewVideo(*sid);
    if (Text* t = storyTitle.Get()) t->text = sid->title;
    if (Text* t = textSummary.Get()) t->text = sid->summary;
    if (Text* t = textDetail.Get()) t->text = sid->detail;
    if (Text* t = textVersion.Get()) t->text = VersionText(sid->version);
}

void CurrentStoryContent::SetPreviewVideo(const StoryItemData& sid) {
    VideoPlayer* vp = videoPlayer.Get();
    if (!vp) return;
    ResManager::Ref clip = ResManager::LoadVideoClip(sid.video);
    // A video that cannot be found leaves clip null, and nothing is played. The mute state is
    // applied again below, so the choice made with OnMute carries over to the new clip.
    vp->clip = clip ? VideoClip::LoadResource(clip->path) : nullptr;
    vp->SetDirectAudioMute(0, videoMute);
    if (vp->clip) vp->Play();
}

Routine CurrentStoryContent::SmoothSwicthContent() {
    if (!aimSid) co_return;
    isSwitchContent = true;
    StoryItemData* s =
        currentSelectedSid ? ResManager::GetStoryItemData(currentSelectedSid.id()) : nullptr;
    // Cleared before the first wait, so that a selection arriving during the fade is kept for the
    // next switch.
    aimSid.Reset();
    if (!s) {
        isSwitchContent = false;
        co_return;
    }
    Log::Info("play story content" + s->ToString());
    // A copy: the catalogue may be loaded again while the fade runs.
    const StoryItemData shown = *s;
    co_await VideoFade(false);
    ShowProgressBar(false);
    Visibility::Set(imageButtomColor, false);
    SetPreviewVideo(shown);
    co_await VideoFade(true);
    isSwitchContent = false;
}

// fadein refers to the video: true takes the black mask from opaque to clear. With fadeInterval
// 0.5 and fadeTimer 0.125, a is 0.25, so the mask's alpha is 0.75 fading in and 0.25 fading out.
Routine CurrentStoryContent::VideoFade(bool fadein) {
    if (isPlayingVideoFading) co_return;
    isPlayingVideoFading = true;
    fadeTimer = 0;
    Image* mask = imageVideoMask.Get();
    while (fadeTimer < fadeInterval) {
        float a = fadeTimer / fadeInterval;
        // Looked up again in each pass, since the image may be destroyed during a wait.
        if ((mask = imageVideoMask.Get())) mask->color = {0, 0, 0, fadein ? 1 - a : a};
        fadeTimer += Time::deltaTime();
        co_await NextFrame{};
    }
    // The loop stops short of the end value, so it is set here.
    if ((mask = imageVideoMask.Get())) mask->color = {0, 0, 0, fadein ? 0.f : 1.f};
    isPlayingVideoFading = false;
}

void CurrentStoryContent::OnPlayOrDownload() {
    StoryItemData* current = currentSelectedSid.Get();
    if (!current) return;
    // Comes before the buttons are hidden, because showDetail can make buttonExitDetail visible.
    showDetail(true);
    SetProgress(0);
    ShowProgressBar(true);
    Visibility::Set(buttonPlayOrDownload, false);
    Visibility::Set(buttonEnterDetail, false);
    Visibility::Set(buttonExitDetail, false);
    Text* label = ProgressLabel();
    StoryItemData& sid = *current;
    if (sid.downloaded) {
        if (label) label->text = "加载中...";
        SettingsKeys::Write(SettingsKeys::STORY_TITLE_KEY, sid.title);
        SettingsKeys::Write(SettingsKeys::STORY_NAME_KEY, sid.filename);
        SettingsKeys::Write(SettingsKeys::STORY_STORY_PRIZE_KEY, SettingsKeys::PrizeToInt(sid.prize));
        StartCoroutine(LoadStoryScene());
        return;
    }
    if (label) label->text = "下载中...";
    Handle<CurrentStoryContent> self(this);
    if (ContentsManager* m = contentsManager.Get())
        m->DownloadContent(sid, [self](float p) {
            if (CurrentStoryContent* s = self.Get()) s->ContentDownloadProgress(p);
        });
}

// Values from 0 up to but not including 1 move the bar; 1 or more ends the download as a success,
// a negative value as a failure. Either end brings the play and exit buttons back, and an item
// still not downloaded gets the download label again.
void CurrentStoryContent::ContentDownloadProgress(float progress) {
    if (progress >= 0 && progress < 1) {
        ShowProgressBar(true);
        SetProgress(progress);
        return;
    }
    StoryItemData* current = currentSelectedSid.Get();
    if (progress >= 1 && current) current->downloaded = true;
    ShowProgressBar(false);
    Visibility::Set(buttonPlayOrDownload, true);
    Visibility::Set(buttonExitDetail, true);
    Visibility::Set(buttonEnterDetail, false);
    bool downloaded = current && current->downloaded;
    if (Text* t = textButton.Get()) t->text = downloaded ? "开始" : "下载";
}

Routine CurrentStoryContent::LoadStoryScene() {
    co_await WaitForSeconds{0.5f};
    currentProgress = targetProgress = 0;
    SetProgress(0);
    co_await WaitForEndOfFrame{};
    AsyncOperationPtr op = engine().scenes().LoadSceneAsync(SceneNames::Story);
    if (!op) co_return;
    // Holds the scene back while the bar follows the load. Activation is allowed once progress
    // reaches 0.9, and the loop then waits frame by frame for isDone.
    op->allowSceneActivation = false;
    for (;;) {
        if (op->isDone) {
            targetProgress = 1;
            co_await LoadProgress();
            co_return;
        }
        if (op->progress >= 0.9f) {
            op->allowSceneActivation = true;
            co_await NextFrame{};
        } else {
            targetProgress = op->progress;
            co_await LoadProgress();
            // LoadProgress returns without waiting when the bar is already at the target, so this
            // wait keeps the loop from spinning within one frame.
            co_await NextFrame{};
        }
    }
}

Routine CurrentStoryContent::LoadProgress() {
    while (currentProgress < targetProgress) {
        currentProgress += 0.1f;
        SetProgress(currentProgress);
        co_await WaitForEndOfFrame{};
    }
}

void CurrentStoryContent::OnMute() {
    videoMute = !videoMute;
    ApplyMute(videoMute);
    if (Button* b = buttonMute.Get())
        if (Image* img = b->GetComponent<Image>())
            img->sprite = Sprite::LoadResource(videoMute ? "UI/Main/UnMute" : "UI/Main/Mute");
}

// Silences the video without touching videoMute, so RestoreMute returns to the user's own choice,
// which may itself be mute.
void CurrentStoryContent::SetMute() { ApplyMute(true); }
void CurrentStoryContent::RestoreMute() { ApplyMute(videoMute); }

void CurrentStoryContent::ApplyMute(bool mute) {
    if (VideoPlayer* vp = videoPlayer.Get()) vp->SetDirectAudioMute(0, mute);
}

// Prepares and shows the colour fill; SetButtonColorProgress then sets how much of it is covered.
// postive selects the right or bottom edge as the origin, otherwise the left or top.
void CurrentStoryContent::SetButtonColorAttribute(Color color, bool postive, bool horizontal) {
    Image* img = imageButtomColor.Get();
    if (!img) return;
    img->type = Image::Type::Filled;
    img->fillMethod = horizontal ? Image::FillMethod::Horizontal : Image::FillMethod::Vertical;
    if (horizontal) img->fillOrigin = postive ? Image::Right : Image::Left;
    else img->fillOrigin = postive ? Image::Bottom : Image::Top;
    img->gameObject()->SetActive(true);
    img->color = color;
}

void CurrentStoryContent::SetButtonColorProgress(float p) {
    if (Image* img = imageButtomColor.Get()) img->fillAmount = p;
}

void CurrentStoryContent::SetProgress(float value) {
    if (Slider* s = sliderProgress.Get()) s->set_value(value);
}

// Null when the slider is gone or has no text below it, so callers test the result.
Text* CurrentStoryContent::ProgressLabel() const {
    Slider* s = sliderProgress.Get();
    return s ? s->gameObject()->GetComponentInChildren<Text>(true) : nullptr;
}

void CurrentStoryContent::ShowProgressBar(bool on) { Visibility::Set(sliderProgress, on); }

void CurrentStoryContent::Register(Registry& r) {
    using C = CurrentStoryContent;
    r.Class<C>()
        .Field("canvas", &C::canvas)
        .Field("contentsManager", &C::contentsManager)
        .Field("textButton", &C::textButton)
        .Field("imageButtomColor", &C::imageButtomColor)
        .Field("sliderProgress", &C::sliderProgress)
        .Field("buttonPlayOrDownload", &C::buttonPlayOrDownload)
        .Field("buttonEnterDetail", &C::buttonEnterDetail)
        .Field("buttonExitDetail", &C::buttonExitDetail)
        .Field("buttonMute", &C::buttonMute)
        .Field("buttonMask", &C::buttonMask)
        .Field("videoPlayer", &C::videoPlayer)
        .Field("imageVideoMask", &C::imageVideoMask)
        .Field("storyTitle", &C::storyTitle)
        .Field("textSummary", &C::textSummary)
        .Field("textDetail", &C::textDetail)
        .Field("textVersion", &C::textVersion)
        .Field("cornerMask", &C::cornerMask)
        .Field("cameraBackground", &C::cameraBackground)
        .Field("scaleInterval", &C::scaleInterval)
        .Field("fadeInterval", &C::fadeInterval)
        .Op("SetMute", &C::SetMute)
        .Op("RestoreMute", &C::RestoreMute);
}

}  // namespace wl
