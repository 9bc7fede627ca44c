/*
 * Lays a label out into characters with four vertex colours each, and holds those colours twice:
 * an editable copy in textInfo and the drawn copy in drawn_. ForceMeshUpdate rebuilds both and
 * records the inputs it used, while UpdateVertexData only copies editable to drawn. VertexColors
 * compares the recorded inputs with the present ones before it hands out drawn colours.
 */
#include "platform/engine/ui/Text.h"

#include "platform/engine/core/Registry.h"

namespace wl {

void Text::ForceMeshUpdate() {
    glyphs_ = RichText::Parse(text, supportRichText);
    const int n = static_cast<int>(glyphs_.size());
    // One font draws every character, so they share one mesh.
    textInfo.characterCount = n;
    textInfo.characterInfo.assign(static_cast<size_t>(n), {});
    textInfo.meshInfo.assign(1, {});
    auto& colors = textInfo.meshInfo[0].colors32;
    colors.reserve(static_cast<size_t>(n) * 4);
    for (int i = 0; i < n; ++i) {
        const auto& g = glyphs_[static_cast<size_t>(i)];
        // Character i owns colours 4i to 4i + 3, so character 2 starts at 8. White space gets four
        // as well, which keeps this rule simple.
        textInfo.characterInfo[static_cast<size_t>(i)] = {g.character, g.isVisible, 0, 4 * i};
        colors.insert(colors.end(), 4, Color32::From(g.hasColor ? g.color : color));
    }
    meshText_ = text;
    meshColor_ = color;
    meshRichText_ = supportRichText;
    laidOut_ = true;
    UpdateVertexData();
}

void Text::UpdateVertexData() {
    drawn_.resize(textInfo.meshInfo.size());
    for (size_t m = 0; m < drawn_.size(); ++m) drawn_[m] = textInfo.meshInfo[m].colors32;
}

bool Text::MeshCurrent() const {
    return laidOut_ && meshText_ == text && meshColor_ == color &&
           meshRichText_ == supportRichText;
}

const Color32* Text::VertexColors(int i) const {
    if (i < 0 || i >= textInfo.characterCount || !MeshCurrent()) return nullptr;
    const auto& info = textInfo.characterInfo[static_cast<size_t>(i)];
    // textInfo is public, so its indices are checked against the colours last pushed.
    if (info.materialReferenceIndex < 0 ||
        static_cast<size_t>(info.materialReferenceIndex) >= drawn_.size())
        return nullptr;
    const auto& mesh = drawn_[static_cast<size_t>(info.materialReferenceIndex)];
    if (info.vertexIndex < 0 || static_cast<size_t>(info.vertexIndex) + 4 > mesh.size())
        return nullptr;
    // This points into drawn_, so the next push can invalidate it.
    return &mesh[static_cast<size_t>(info.vertexIndex)];
}

void Text::Register(Registry& r) {
    r.Class<Text>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("supportRichText", &Text::supportRichText);
}

}  // namespace wl
