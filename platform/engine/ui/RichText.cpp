/*
 * Turns a string into styled characters in one pass: each step either consumes a tag, which
 * changes the running style, or decodes one UTF-8 character and stamps it with the style in force.
 * The style lives for a single Parse call, so a tag left open applies to the end of the text.
 * Colour tags go through ParseColor, and a value it refuses leaves the tag as text.
 */
#include "platform/engine/ui/RichText.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/engine/core/Utf8.h"

namespace wl {
namespace {

// Colours and sizes are stacks so that a closing tag restores the enclosing value: with size=20
// and then size=30 open, one /size returns to 20. Bold and italic only need a depth count.
struct Style {
    std::vector<Color> colors;
    std::vector<int> sizes;
    int bold = 0, italic = 0;
};

// Applies the tag between '<' and '>' (exclusive); false when it is not a known tag.
bool ApplyTag(std::string_view tag, Style& st) {
    if (tag == "b") return ++st.bold, true;
    // A closing tag with nothing open is refused, so it shows as text and the count stays at zero
    // or above.
    if (tag == "/b") return st.bold > 0 ? (--st.bold, true) : false;
    if (tag == "i") return ++st.italic, true;
    if (tag == "/i") return st.italic > 0 ? (--st.italic, true) : false;
    if (tag == "/color") return st.colors.empty() ? false : (st.colors.pop_back(), true);
    if (tag == "/size") return st.sizes.empty() ? false : (st.sizes.pop_back(), true);
    if (tag.starts_with("color=")) {
        Color c;
        std::string_view v = tag.substr(6);
        // Quotes around the value are optional; the length check keeps a lone quote from counting
        // as both ends.
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        if (!RichText::ParseColor(v, c)) return false;
        st.colors.push_back(c);
        return true;
    }
    if (tag.starts_with("size=")) {
        std::string v(tag.substr(5));
        char* end = nullptr;
        long n = std::strtol(v.c_str(), &end, 10);
        // Requiring the number to reach the terminator refuses values such as 12px.
        if (v.empty() || *end != '\0' || n <= 0) return false;
        // Past int a size is simply the largest; the font caps what it draws anyway.
        st.sizes.push_back(static_cast<int>(std::min<long>(n, std::numeric_limits<int>::max())));
        return true;
    }
    return false;
}

}  // namespace

bool RichText::IsWhiteSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0x3000 || c == 0xA0;
}

bool RichText::ParseColor(std::string_view s, Color& out) {
    struct Named {
        const char* name;
        Color c;
    };
    static const Named kNames[] = {{"white", {1, 1, 1, 1}},  {"black", {0, 0, 0, 1}},
                                   {"red", {1, 0, 0, 1}},    {"green", {0, 0.5f, 0, 1}},
                                   {"blue", {0, 0, 1, 1}},   {"yellow", {1, 1, 0, 1}},
                                   {"cyan", {0, 1, 1, 1}},   {"orange", {1, 0.647f, 0, 1}}};
    for (auto& n : kNames)
        if (s == n.name) return out = n.c, true;
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    // Alpha starts at 255, so the form without alpha digits is opaque.
    unsigned v[4] = {0, 0, 0, 255};
    // Pair k starts at index 1 + 2k: "#FF8000" gives 255, 128 and 0.
    for (size_t k = 0; k * 2 + 1 < s.size(); ++k) {
        unsigned byte = 0;
        for (size_t d = 1 + k * 2; d < 3 + k * 2; ++d) {
            char ch = s[d];
            int x = ch >= '0' && ch <= '9'   ? ch - '0'
                    : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                    : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                             : -1;
            if (x < 0) return false;
            byte = byte * 16 + static_cast<unsigned>(x);
        }
        v[k] = byte;
    }
    out = Color::FromBytes(static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]),
                           static_cast<uint8_t>(v[2]), static_cast<uint8_t>(v[3]));
    return true;
}

std::vector<RichText::Glyph> RichText::Parse(std::string_view s, bool markup) {
    std::vector<Glyph> out;
    Style st;
    size_t i = 0;
    while (i < s.size()) {
        if (markup && s[i] == '<') {
            size_t close = s.find('>', i + 1);
            // On failure only the '<' is emitted and scanning resumes right after it, so a real
            // tag further on is still read.
            if (close != std::string_view::npos && ApplyTag(s.substr(i + 1, close - i - 1), st)) {
                i = close + 1;
                continue;
            }
        }
        Glyph g;
        g.character = Utf8::Next(s, i);
        g.isVisible = !IsWhiteSpace(g.character);
        g.bold = st.bold > 0;
        g.italic = st.italic > 0;
        g.hasColor = !st.colors.empty();
        if (g.hasColor) g.color = st.colors.back();
        g.size = st.sizes.empty() ? 0 : st.sizes.back();
        out.push_back(g);
    }
    return out;
}

}  // namespace wl
