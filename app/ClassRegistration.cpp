/*
 * Fills the one shared class registry by passing it to the Register method of each component class
 * or group of classes. Engine, media, world, recording, AR and animation classes go in first, then
 * the app's own shell, content, scan, scene, ad and dialogue classes. DesktopApp calls this during
 * setup, before it loads the first scene, because a scene can name these classes. A new component
 * class that scenes or scripts name needs its own call here or within one of the groups.
 */
#include "app/ClassRegistration.h"

#include "ads/AdController.h"
#include "content/CurrentStoryContent.h"
#include "content/StoryScrollViewCell.h"
#include "content/StorySelectScenePad.h"
#include "content/StorySelectScenePhone.h"
#include "content/StoryScrollViewPad.h"
#include "content/StoryScrollViewPhone.h"
#include "content/ContentsManager.h"
#include "content/ResourceServer.h"
#include "dialogue/AudioVisualization.h"
#include "dialogue/DialogueBase.h"
#include "dialogue/DialoguePanel.h"
#include "dialogue/DialogueSystem.h"
#include "dialogue/SpeechKitHelper.h"
#include "dialogue/VertexColorCycler.h"
#include "platform/engine/anim/AnimClasses.h"
#include "platform/engine/media/MediaClasses.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/ui/UiClasses.h"
#include "platform/engine/world/WorldClasses.h"
#include "platform/services/ScreenRecording.h"
#include "platform/services/ar/ArClasses.h"
#include "shell/DocumentView.h"
#include "shell/EventHelper.h"
#include "shell/GuidePanel.h"
#include "shell/Hint.h"
#include "shell/Localization.h"
#include "shell/MicrophonePermissionPrompt.h"
#include "shell/PermissionPanel.h"
#include "shell/PointerClickListener.h"
#include "shell/PrivacyPanel.h"
#include "shell/QuitPanel.h"
#include "shell/SceneStart.h"
#include "shell/SettingPanel.h"
#include "shell/Zoom.h"
#include "scan/EnglishWordUtils.h"
#include "scan/MainPanel.h"
#include "scan/PlatformManager.h"
#include "scan/ScanEffect.h"
#include "scan/ScanPanel.h"
#include "scan/SessionComponent.h"
#include "scan/WorldARController.h"
#include "scenes/DemoEventLog.h"
#include "scenes/SceneEffects.h"
#include "scenes/StoryScripts.h"

namespace wl {

void ClassRegistration::RegisterAll() {
    // The flag lives as long as the process, so a second DesktopApp in the same process finds the
    // registry filled and nothing is registered twice. It is a plain bool with no lock, so calls
    // belong on one thread. It is set before the work starts, which means a call made from inside
    // one of the Register methods would return at once.
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = Registry::Instance();
    Transform::Register(r);
    RectTransform::Register(r);
    UiClasses::Register(r);
    MediaClasses::Register(r);
    WorldClasses::Register(r);
    ScreenRecording::Register(r);
    ArClasses::Register(r);
    AnimClasses::Register(r);

    // From here on come the app's own classes. The bases StorySelectScene and StoryScrollView go
    // in before their Pad and Phone forms.
    SceneStart::Register(r);
    Localization::Register(r);
    GuidePanel::Register(r);
    Zoom::Register(r);
    PointerClickListener::Register(r);
    Hint::Register(r);
    StoryScrollViewCell::Register(r);
    CurrentStoryContent::Register(r);
    StorySelectScene::Register(r);
    StorySelectScenePad::Register(r);
    StorySelectScenePhone::Register(r);
    StoryScrollView::Register(r);
    StoryScrollViewPad::Register(r);
    StoryScrollViewPhone::Register(r);
    PrivacyPanel::Register(r);
    PermissionPanel::Register(r);
    QuitPanel::Register(r);
    MicrophonePermissionPrompt::Register(r);
    SettingPanel::Register(r);
    DocumentView::Register(r);
    ResourceServer::Register(r);
    ContentsManager::Register(r);
    EnglishWordUtils::Register(r);
    MainPanel::Register(r);
    ScanPanel::Register(r);
    ScanEffect::Register(r);
    PlatformManager::Register(r);
    WorldARController::Register(r);
    SessionComponent::Register(r);
    SceneEffects::Register(r);
    DemoEventLog::Register(r);
    StoryScripts::Register(r);
    AdController::Register(r);
    VertexColorCycler::Register(r);
    AudioVisualization::Register(r);
    DialogueSystem::Register(r);
    DialoguePanel::Register(r);
    DialogueBase::Register(r);
    SpeechKitHelper::Register(r);
}

}  // namespace wl
