#pragma once
#include <vector>

#include "platform/engine/core/MathTypes.h"

namespace wl {

// One laid-out character of a text: what it is, whether it shows a glyph, and where its four
// vertex colours sit (the mesh of its font and the index of its first vertex there).
struct TextCharacterInfo {
    char32_t character = 0;
    bool isVisible = false;
    int materialReferenceIndex = 0;
    int vertexIndex = 0;
};

// One mesh of a text (the characters of one font): four vertex colours per character, in the
// corner order bottom-left, bottom-right, top-right, top-left.
struct TextMeshInfo {
    std::vector<Color32> colors32;
};

// The layout information of a text, made by Text::ForceMeshUpdate. Edits to the colours show
// once pushed with Text::UpdateVertexData.
struct TextInfo {
    int characterCount = 0;
    std::vector<TextCharacterInfo> characterInfo;
    std::vector<TextMeshInfo> meshInfo;
};

}  // namespace wl
