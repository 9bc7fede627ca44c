#pragma once
#include <string>

#include "content/CurrentStoryContent.h"
#include "content/ManifestFile.h"
#include "content/StoryScrollView.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"

namespace wl {

class Registry;

// What both story selection layouts share: the scene start, the manifest announcement that
// fills the carousel, the back key with its toast, and the settings menu.
class StorySelectScene : public Component {
    WL_COMPONENT(StorySelectScene, Component)
public:
    Handle<StoryScrollView> storyScrollView;
    Handle<CurrentStoryContent> content;
    Handle<GameObject> maskPanel;
    Handle<GameObject> settingPanel;
    bool bShowSettingPanel = false;
    int escapeKeyTouchCnt = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateContents(const ContentList& contents);
    void ShowSettingPanel(Image* image);
    // The menu button's binding: the path of the image it passes.
    void ShowSettingPanelAt(const std::string& imagePath);

    // Abstract: the scenes name a layout's subclass, which accepts these fields too.
    static void Register(Registry& r);

protected:
    // Whether the colour wipe runs horizontally (the pad's strip).
    virtual bool Horizontal() const = 0;
    virtual const char* ExitToastEnglish() const = 0;

private:
    void Unsubscribe();
    int selectedSub_ = 0;
    int progressSub_ = 0;
    Handle<StoryScrollView> subscribed_;
};

}  // namespace wl
