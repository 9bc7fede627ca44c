#pragma once
#include <memory>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"

namespace wl {

class AudioClip;
class AudioSource;
class AudioVisualization;
class Image;
class Sprite;
class Text;
class VertexColorCycler;

// The dialogue panel: shows user lines and runs the child's reading turn (capture, reading
// check, colouring), plays role lines, and tells the dialogue when a line is done.
class DialogueSystem : public Component {
    WL_COMPONENT(DialogueSystem, Component)
public:
    std::string cnFont, enFont;
    Handle<Image> icoImg;
    std::shared_ptr<Sprite> micSprite, skipSprite;
    bool bSkip = false;
    Event<> onSpeakOverEvent;
    Event<> onRoleSpeakStartEvent;
    Handle<Image> dialogueBkgImage;
    Handle<Text> dialogureText;
    Handle<VertexColorCycler> vertexColorCycler;
    Handle<AudioSource> audioSource;
    Handle<AudioVisualization> audioVisual;
    int preAsrLen = 0;
    bool bCheckSpeaking = false;

    void Start() override;
    void OnDestroy() override;

    void ShowTalking(const std::string& text, std::shared_ptr<AudioClip> clip);
    void StartRecording();
    void StopRecording();
    void ShowSkipImage();
    void SkipRecording();
    void AudioVolumeProcess(float volume);
    void AudioAsrProcess(const std::string& text);
    void AudioEndProcess();
    void RenderAll();
    void VertexColorCycler_onCompleted();
    // Loads the settings and gives the text the font and line spacing of the language.
    void Refresh();

    // Line spacing of the text per language, in hundredths of a line added to the normal.
    static constexpr float kChineseLineSpacing = 20;
    static constexpr float kOtherLineSpacing = 0;

    static void Register(class Registry& r);

private:
    void ShowChildren(bool on);
    void ShowIcon(bool skip);
    int completedSub_ = 0;
    int volumeSub_ = 0, endSub_ = 0, asrSub_ = 0;
};

}  // namespace wl
