/*
 * Runs the story selection screen. Start hooks a callback on the contents manager and then
 * activates it; when a content list arrives, UpdateContents syncs the shared story items, fills
 * the carousel, subscribes to its events and lifts the mask. From then on carousel events choose
 * the item given to the content panel and drive its button colour. The subscription ids belong to
 * the strip held in subscribed_, so Unsubscribe has to run before they are replaced.
 */
#include "content/StorySelectScene.h"

#include "content/ContentsManager.h"
#include "content/ResManager.h"
#include "platform/engine/core/EngineCore.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "shell/Global.h"

namespace wl {

void StorySelectScene::Start() {
    escapeKeyTouchCnt = 0;
    if (Services::device) {
        Services::device->SetRunInBackground(true);
        Services::device->SetNeverSleep(true);
    }
    ContentsManager* manager = content ? content->contentsManager.Get() : nullptr;
    if (manager) {
        // The callback holds a handle instead of this, so a list that arrives after the component
        // is gone is ignored.
        Handle<StorySelectScene> self(this);
        manager->notifyCallback = [self](const ContentList& list) {
            if (StorySelectScene* s = self.Get()) s->UpdateContents(list);
        };
        // Activated after the callback is set, so a notification raised during activation already
        // finds its receiver.
        manager->gameObject()->SetActive(true);
    } else {
        Log::Error("StorySelectScene: no contentsManager");
    }
    bShowSettingPanel = false;
    if (GameObject* p = settingPanel.Get()) p->SetActive(false);
    if (GameObject* m = maskPanel.Get()) m->SetActive(true);
    ResManager::Init();
}

void StorySelectScene::UpdateContents(const ContentList& contents) {
    // A null list changes nothing: the mask that Start put up stays.
    if (!contents) return;
    ContentsManager* manager = content ? content->contentsManager.Get() : nullptr;
    for (StoryItemData& item : ResManager::storyData.story)
        if (manager) manager->SyncContent(item);
    StoryScrollView* strip = storyScrollView.Get();
    if (strip && !ResManager::storyData.story.empty()) {
        strip->InitWithStoryData(ResManager::storyData);
        // A later list brings the code here again; dropping the old subscriptions first keeps one
        // selection from being handled twice.
        Unsubscribe();
        subscribed_ = strip;
        Handle<StorySelectScene> self(this);
        selectedSub_ = strip->OnSelected.Subscribe([self](int idx) {
            StorySelectScene* s = self.Get();
            auto& story = ResManager::storyData.story;
            // The index is checked when the event fires, against the story list of that moment.
            // The panel gets a pointer into that list, valid only while its elements are not
            // moved.
            if (s && s->content && idx >= 0 && static_cast<size_t>(idx) < story.size())
                s->content->InitWithStoryDataItem(&story[static_cast<size_t>(idx)]);
        });
        progressSub_ = strip->OnSelectedProgress.Subscribe([self](int idx, float p, bool postive) {
            StorySelectScene* s = self.Get();
            auto& story = ResManager::storyData.story;
            if (!s || !s->content || idx < 0 || static_cast<size_t>(idx) >= story.size()) return;
            s->content->SetButtonColorAttribute(story[static_cast<size_t>(idx)].rgbaColor, postive,
                                                s->Horizontal());
            s->content->SetButtonColorProgress(p);
        });
    }
    // Shows the first story at once, without waiting for a carousel event.
    if (!ResManager::storyData.story.empty() && content)
        content->InitWithStoryDataItem(&ResManager::storyData.story.front());
    if (GameObject* m = maskPanel.Get()) m->SetActive(false);
}

void StorySelectScene::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    // The first press finds 0, shows the toast and leaves 1; the second finds 1 and quits. No time
    // limit applies between them.
    if (escapeKeyTouchCnt == 1) {
        if (Services::device) Services::device->Quit();
    } else {
        Global::ToastText(Global::language == Language::EN ? ExitToastEnglish()
                                                           : "再按一次将退出应用！");
    }
    ++escapeKeyTouchCnt;
}

// Each call flips the panel, and the mute calls follow its new state. A null image skips only the
// icon change.
void StorySelectScene::ShowSettingPanel(Image* image) {
    bShowSettingPanel = !bShowSettingPanel;
    if (GameObject* p = settingPanel.Get()) p->SetActive(bShowSettingPanel);
    if (image) image->sprite = Sprite::LoadResource(bShowSettingPanel ? "UI/Main/Close-2" : "UI/Main/Menu");
    if (CurrentStoryContent* c = content.Get()) {
        if (bShowSettingPanel) c->SetMute();
        else c->RestoreMute();
    }
}

void StorySelectScene::ShowSettingPanelAt(const std::string& imagePath) {
    Scene* scene = gameObject()->scene();
    // An unknown path ends as a null image, so the panel still toggles.
    GameObject* go = scene ? scene->Find(imagePath) : nullptr;
    ShowSettingPanel(go ? go->GetComponent<Image>() : nullptr);
}

void StorySelectScene::Unsubscribe() {
    // A strip already destroyed gives null here and needs no unsubscribing.
    if (StoryScrollView* s = subscribed_.Get()) {
        s->OnSelected.Unsubscribe(selectedSub_);
        s->OnSelectedProgress.Unsubscribe(progressSub_);
    }
    subscribed_ = nullptr;
}

void StorySelectScene::OnDestroy() { Unsubscribe(); }

void StorySelectScene::Register(Registry& r) {
    r.Class<StorySelectScene>()
        // Either layout's carousel.
        .Field("storyScrollView", &StorySelectScene::storyScrollView)
        .Field("content", &StorySelectScene::content)
        .Field("maskPanel", &StorySelectScene::maskPanel)
        .Field("settingPanel", &StorySelectScene::settingPanel)
        .Op("ShowSettingPanel", &StorySelectScene::ShowSettingPanelAt);
}

}  // namespace wl
