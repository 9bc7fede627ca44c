#pragma once
#include <string>
#include <vector>

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RichText.h"

namespace wl {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// A label; with supportRichText its markup tags style the characters. charColors holds one
// vertex colour per laid-out character (karaoke colouring); empty means every character
// takes its tag colour or color.
class Text : public Graphic {
    WL_COMPONENT(Text, Graphic)
public:
    std::string text;
    std::string font;  // font name; empty = the default CJK-capable font
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool supportRichText = true;
    std::vector<Color> charColors;

    // Lays the current text out into characters now and refills charColors from the
    // characters' own colours.
    void ForceMeshUpdate();
    const std::vector<RichText::Glyph>& characters() const { return glyphs_; }
    int characterCount() const { return static_cast<int>(glyphs_.size()); }
    // The colour character i is drawn with.
    Color CharColor(int i) const;

    static void Register(class Registry& r);

private:
    std::vector<RichText::Glyph> glyphs_;
};

}  // namespace wl
