#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/LockedEvent.h"
#include "platform/engine/ui/TextInfo.h"

namespace wl {

class Text;
class Tween;

// The karaoke highlighter on a line of text: one step (UpdateAnimate) at a time, characters
// turn from white to cyan through falling red levels of their four vertex colours.
class VertexColorCycler : public Component {
    WL_COMPONENT(VertexColorCycler, Component)
public:
    using CompletedHandler = std::function<void()>;
    // 0.2 s after the last character is coloured. Any thread may subscribe and unsubscribe.
    LockedEvent<> onCompleted;

    Text* m_TextComponent = nullptr;
    std::string textWithoutPunctuation;
    TextInfo* textInfo = nullptr;
    int currentCharacter = 0;
    int characterCount = 0;
    int red = 0;
    bool bInit = false;
    int voiceSpeed = 20;

    void Awake() override;

    // Shows a new line: it fades in to opaque white over 1 s and can be coloured after that.
    void SetText(const std::string& text);
    std::string GetText() const;
    const std::string& GetTextWithoutPunctuation() const { return textWithoutPunctuation; }
    void UpdateAnimate();
    // Lays the line out and makes it ready for colouring.
    void Reset();
    void Disappear();
    void DelayedCompleted();

    // The vertex colours of a finished, a coloured-to-this-red and a hidden character.
    static constexpr Color32 kDone{0, 255, 255, 255};
    static Color32 InProgress(int red) { return {static_cast<uint8_t>(red), 255, 255, 255}; }
    static constexpr Color32 kHidden{255, 255, 255, 0};

    static void Register(class Registry& r);

private:
    // Sets a character's four vertex colours in its own mesh (not pushed yet).
    void Paint(int character, Color32 color);
    std::shared_ptr<Tween> fade_;
};

}  // namespace wl
