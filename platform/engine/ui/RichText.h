#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/MathTypes.h"

namespace wl {

// Splits a text into characters, reading the markup tags <b>, <i>, <color=#RRGGBB[AA]> and
// <size=N> with their closing tags. Anything that is not a well-formed tag stays text.
class RichText {
public:
    struct Glyph {
        char32_t character = 0;
        bool isVisible = false;  // false for white space
        bool bold = false;
        bool italic = false;
        bool hasColor = false;   // a color tag applies; else the text's own colour
        Color color;
        int size = 0;            // from a size tag; 0 = the text's font size
    };

    static std::vector<Glyph> Parse(std::string_view text, bool markup);
    // "#RRGGBB" or "#RRGGBBAA", or one of a few colour names.
    static bool ParseColor(std::string_view s, Color& out);
    static bool IsWhiteSpace(char32_t c);
};

}  // namespace wl
