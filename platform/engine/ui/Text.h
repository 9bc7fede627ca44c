#pragma once
#include <string>
#include <vector>

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RichText.h"
#include "platform/engine/ui/TextInfo.h"

namespace wl {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// A label; with supportRichText its markup tags style the characters.
//
// Its characters are drawn with vertex colours: made from the tag colours and color when the
// text is laid out, and editable per character through textInfo (karaoke colouring). A
// change of text, color or supportRichText makes the mesh again from the tags and color, as a
// fresh layout does, so edited colours last until the text or its base colour changes.
class Text : public Graphic {
    WL_COMPONENT(Text, Graphic)
public:
    std::string text;
    std::string font;  // font name; empty = the default CJK-capable font
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool supportRichText = true;
    // The layout information of the last ForceMeshUpdate; its colours are the editable copy.
    TextInfo textInfo;

    // Lays the current text out now: textInfo gets its characters and fresh vertex colours,
    // which are drawn from now on.
    void ForceMeshUpdate();
    // Pushes textInfo's vertex colours to the mesh that is drawn (colours only, no layout).
    void UpdateVertexData();
    const std::vector<RichText::Glyph>& characters() const { return glyphs_; }
    // The four drawn vertex colours of character i, or null when the mesh is made from the
    // tags and color (never laid out, or text or colour changed since).
    const Color32* VertexColors(int i) const;

    static void Register(class Registry& r);

private:
    bool MeshCurrent() const;
    std::vector<RichText::Glyph> glyphs_;
    std::vector<std::vector<Color32>> drawn_;  // per mesh, as last pushed
    // What the mesh was made from.
    std::string meshText_;
    Color meshColor_;
    bool meshRichText_ = true;
    bool laidOut_ = false;
};

}  // namespace wl
