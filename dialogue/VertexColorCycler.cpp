/*
 * Colours a line character by character by writing vertex colours into its laid-out mesh. SetText
 * starts a fade-in whose completion calls Reset, and steps that arrive before that are dropped.
 * Each UpdateAnimate lowers the red of the current character by voiceSpeed and moves on at 0. The
 * step after the last character ends the run, and onCompleted follows 0.2 s later.
 */
#include "dialogue/VertexColorCycler.h"

#include <cmath>

#include "platform/engine/anim/Tweens.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/UnicodeCategory.h"
#include "platform/engine/core/Utf8.h"
#include "platform/engine/ui/Text.h"
#include "shell/Global.h"

namespace wl {

void VertexColorCycler::Awake() { m_TextComponent = GetComponent<Text>(); }

void VertexColorCycler::SetText(const std::string& text) {
    // Stored before the component check, so the reading check gets the new line even when there is
    // no text component to show it.
    textWithoutPunctuation = UnicodeCategory::WithoutPunctuationAndWhiteSpace(text);
    Text* t = m_TextComponent;
    if (!t) {
        Log::Warning("VertexColorCycler::SetText(no text component)");
        return;
    }
    const RectTransform* rt = t->rectTransform();
    const float margin = std::fabs(rt->offsetMax().x) + std::fabs(rt->anchorMin.x) + 120;
    const int width = Screen::width() - static_cast<int>(margin);
    const bool chinese = Global::language == Language::CN;
    // Estimates how many characters fit in one row, counting two per 60 units outside Chinese: a
    // width of 1259 gives 20 in Chinese and 40 otherwise. Shorter lines are centred, the others
    // start at the left.
    const int lineMax = chinese ? (width - 59) / 60 : (2 * (width - 59)) / 60;
    if (chinese) Log::Info("width = {0}, lineMaxLength = {1}", width, lineMax);
    const int length = static_cast<int>(Utf8::Length(text));
    t->alignment = length < lineMax ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft;

    t->text = text;
    bInit = false;
    if (fade_) fade_->Kill();
    Handle<VertexColorCycler> self(this);
    fade_ = Tweens::Color(t, &t->color, {1, 1, 1, 1}, 1.f)->OnComplete([self] {
        if (VertexColorCycler* c = self.Get()) c->Reset();
    });

    // The red taken off per step. 255 finishes a character in one step, to match one step per
    // recognised character. Otherwise 80 takes four steps (175, 95, 15, 0), and 160 or 200 takes
    // two.
    if (Global::bASRValid) voiceSpeed = 255;
    else voiceSpeed = length <= 6 ? 80 : length <= 20 ? 160 : 200;
}

std::string VertexColorCycler::GetText() const {
    return m_TextComponent ? m_TextComponent->text : std::string();
}

void VertexColorCycler::Reset() {
    if (!m_TextComponent) return;
    // The layout is forced now because the character count and vertex positions are read from it
    // from here on.
    m_TextComponent->ForceMeshUpdate();
    textInfo = &m_TextComponent->textInfo;
    currentCharacter = 0;
    characterCount = textInfo->characterCount;
    bInit = true;
}

// Needs textInfo set, which both callers check. An index outside the characters, meshes or colours
// is skipped silently.
void VertexColorCycler::Paint(int character, Color32 color) {
    if (character < 0 || static_cast<size_t>(character) >= textInfo->characterInfo.size()) return;
    const TextCharacterInfo& info = textInfo->characterInfo[static_cast<size_t>(character)];
    if (info.materialReferenceIndex < 0 ||
        static_cast<size_t>(info.materialReferenceIndex) >= textInfo->meshInfo.size())
        return;
    auto& colors = textInfo->meshInfo[static_cast<size_t>(info.materialReferenceIndex)].colors32;
    if (info.vertexIndex < 0 || static_cast<size_t>(info.vertexIndex) + 4 > colors.size()) return;
    for (int k = 0; k < 4; ++k) colors[static_cast<size_t>(info.vertexIndex + k)] = color;
}

void VertexColorCycler::UpdateAnimate() {
    if (!bInit || !textInfo || !m_TextComponent) return;
    if (characterCount == 0 || currentCharacter >= characterCount) {
        Log::Info("VertexColor:UpdateAnimate(完成)");
        // Back at 0, so that a Disappear after a finished run hides the whole line. Clearing bInit
        // makes further steps do nothing, so one run completes once.
        currentCharacter = 0;
        bInit = false;
        red = 255;
        Invoke("DelayedCompleted", 0.2f);
        return;
    }
    const TextCharacterInfo& info = textInfo->characterInfo[static_cast<size_t>(currentCharacter)];
    if (info.isVisible) {
        red -= voiceSpeed;
        if (red <= 0) {
            red = 0;
            Paint(currentCharacter, kDone);
            m_TextComponent->UpdateVertexData();
            ++currentCharacter;
            red = 255;
        } else {
            Paint(currentCharacter, InProgress(red));
            m_TextComponent->UpdateVertexData();
        }
    } else {
        // An invisible character has nothing to paint but still uses up a step.
        ++currentCharacter;
        red = 255;
    }
    // The index may just have passed the last character, and there would be no next one to read.
    if (currentCharacter >= characterCount) return;
    // One punctuation mark or space after it goes along at once.
    const char32_t next = textInfo->characterInfo[static_cast<size_t>(currentCharacter)].character;
    if (UnicodeCategory::IsPunctuation(next) || UnicodeCategory::IsWhiteSpace(next)) {
        Paint(currentCharacter, kDone);
        m_TextComponent->UpdateVertexData();
        ++currentCharacter;
    }
}

void VertexColorCycler::Disappear() {
    // A fade still running would raise the alpha that is set to 0 below.
    if (fade_) fade_->Kill();
    if (!m_TextComponent) return;
    if (textInfo) {
        for (int i = currentCharacter; i < characterCount; ++i) Paint(i, kHidden);
        m_TextComponent->UpdateVertexData();
    }
    m_TextComponent->color = {1, 1, 1, 0};
}

void VertexColorCycler::DelayedCompleted() { onCompleted.Raise(); }

// DelayedCompleted must keep the name that UpdateAnimate passes to Invoke.
void VertexColorCycler::Register(Registry& r) {
    r.Class<VertexColorCycler>()
        .Field("voiceSpeed", &VertexColorCycler::voiceSpeed)
        .Op("UpdateAnimate", &VertexColorCycler::UpdateAnimate)
        .Op("Reset", &VertexColorCycler::Reset)
        .Op("Disappear", &VertexColorCycler::Disappear)
        .Op("DelayedCompleted", &VertexColorCycler::DelayedCompleted);
}

}  // namespace wl
