#pragma once

#include "dialogue/VertexColorCycler.h"
#include "platform/engine/core/UnicodeCategory.h"
#include "platform/engine/ui/Text.h"

namespace wl::test {

// The characters of a dialogue line other than marks and spaces drawn finished (cyan).
inline int ColouredCharacters(const Text& text) {
    int n = 0;
    for (int i = 0; i < text.textInfo.characterCount; ++i) {
        const char32_t c = text.textInfo.characterInfo[static_cast<size_t>(i)].character;
        if (UnicodeCategory::IsPunctuation(c) || UnicodeCategory::IsWhiteSpace(c)) continue;
        const Color32* v = text.VertexColors(i);
        n += v && v[0] == VertexColorCycler::kDone;
    }
    return n;
}

}  // namespace wl::test
