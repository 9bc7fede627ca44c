#include "platform/engine/ui/Text.h"

#include "platform/engine/core/Registry.h"

namespace wl {

void Text::ForceMeshUpdate() {
    glyphs_ = RichText::Parse(text, supportRichText);
    charColors.clear();
    for (auto& g : glyphs_) charColors.push_back(g.hasColor ? g.color : color);
}

Color Text::CharColor(int i) const {
    if (i >= 0 && i < static_cast<int>(charColors.size())) return charColors[i];
    if (i >= 0 && i < characterCount() && glyphs_[i].hasColor) return glyphs_[i].color;
    return color;
}

void Text::Register(Registry& r) {
    r.Class<Text>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("supportRichText", &Text::supportRichText)
        .Field("charColors", &Text::charColors);
}

}  // namespace wl
