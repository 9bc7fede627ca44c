#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/MathTypes.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/TextShaping.h"

namespace wl {

// Lays characters out in a box: glyph runs from the text-shaping service, wrapping at the box
// width (LineBreakRules), one of nine anchors, line spacing, and a colour per character.
// Coordinates are box pixels from its top-left corner, y pointing down.
class TextLayout {
public:
    struct Character {
        char32_t code = 0;
        Color color;
        int size = 0;  // 0: the request's font size
    };
    struct Request {
        std::vector<Character> characters;
        std::string font;  // empty: the default font
        int fontSize = 14;
        float width = 0;  // 0: no wrapping, lines as long as they are
        float height = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        float lineSpacing = 1;
    };
    struct Quad {
        int page = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // in the atlas page, 0..1, v down
        Rect rect;
        Color color;
        int character = 0;  // index into Request::characters
    };
    struct Line {
        int begin = 0, end = 0;  // characters, end exclusive
        float x = 0, top = 0, width = 0, height = 0, baseline = 0;
    };
    struct Layout {
        std::vector<Quad> quads;
        std::vector<Line> lines;
        float width = 0, height = 0;  // of the text block
    };

    explicit TextLayout(TextShaping& shaping) : shaping_(shaping) {}

    Layout Shape(const Request& request);

    // Decodes UTF-8 (bad bytes become U+FFFD) into characters of one colour.
    static std::vector<Character> FromUtf8(std::string_view text, Color color = {});

private:
    struct Placed {
        TextShaping::Glyph glyph;
        int character;
        float x;  // from the pen where its character starts (marks, ligature parts)
    };
    void ShapeParagraph(const Request& r, int begin, int end, std::vector<Placed>& glyphs,
                        std::vector<float>& advance);
    void BreakParagraph(const Request& r, int begin, int end, const std::vector<float>& advance,
                        std::vector<Line>& lines);
    TextShaping& shaping_;
    std::vector<TextShaping::Glyph> run_;
};

}  // namespace wl
