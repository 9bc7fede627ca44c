/*
 * Turns HTML colour text into a Color. TryParse branches on the first character: text without '#'
 * is looked up in a table of names, the rest is read as hex digits into four channels. The result
 * is written only after the whole text has been accepted. Spaces are not trimmed, so " red" is
 * rejected.
 */
#include "content/HtmlColor.h"

#include <array>
#include <cstdint>
#include <string>

namespace wl {

namespace {

// Returns -1 for a character that is no hex digit, which cannot collide with the values 0 to 15.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Named {
    std::string_view name;
    uint32_t rgba;
};

// Names must be lower case, because only the input is folded before the comparison. Red sits in
// the top byte and alpha in the lowest: orange, 0xFFA500FF, is 255, 165, 0, 255.
constexpr std::array<Named, 22> kNames{{
    {"red", 0xFF0000FF},      {"cyan", 0x00FFFFFF},      {"blue", 0x0000FFFF},
    {"darkblue", 0x0000A0FF}, {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF},
    {"yellow", 0xFFFF00FF},   {"lime", 0x00FF00FF},      {"fuchsia", 0xFF00FFFF},
    {"white", 0xFFFFFFFF},    {"silver", 0xC0C0C0FF},    {"grey", 0x808080FF},
    {"black", 0x000000FF},    {"orange", 0xFFA500FF},    {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},   {"green", 0x008000FF},     {"olive", 0x808000FF},
    {"navy", 0x000080FF},     {"teal", 0x008080FF},      {"aqua", 0x00FFFFFF},
    {"magenta", 0xFF00FFFF},
}};

Color FromRgba(uint32_t v) {
    return Color::FromBytes(static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                            static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v));
}

}  // namespace

bool HtmlColor::TryParse(std::string_view text, Color& out) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        std::string lower(text);
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        for (const Named& n : kNames) {
            if (n.name == lower) {
                out = FromRgba(n.rgba);
                return true;
            }
        }
        return false;
    }
    const std::string_view hex = text.substr(1);
    const size_t len = hex.size();
    if (len != 3 && len != 4 && len != 6 && len != 8) return false;
    // Alpha starts at 255, so the forms with three or six digits come out opaque.
    std::array<int, 4> channel{0, 0, 0, 255};
    const bool shortForm = len <= 4;
    const size_t channels = shortForm ? len : len / 2;
    for (size_t i = 0; i < channels; ++i) {
        int value = 0;
        if (shortForm) {
            const int d = HexDigit(hex[i]);
            if (d < 0) return false;
            // Multiplying by 17 repeats the digit: 'a' is 10 and gives 170, the same as "aa".
            value = d * 17;
        } else {
            const int hi = HexDigit(hex[2 * i]);
            const int lo = HexDigit(hex[2 * i + 1]);
            // Both digits are tested before they are combined, since "1g" would otherwise give 16
            // - 1 = 15 and pass as a channel.
            if (hi < 0 || lo < 0) return false;
            value = hi * 16 + lo;
        }
        channel[i] = value;
    }
    out = Color::FromBytes(static_cast<uint8_t>(channel[0]), static_cast<uint8_t>(channel[1]),
                           static_cast<uint8_t>(channel[2]), static_cast<uint8_t>(channel[3]));
    return true;
}

}  // namespace wl
