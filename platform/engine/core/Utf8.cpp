/*
 * Decodes and encodes UTF-8 without failing on damaged input: Next replaces each malformed byte
 * with U+FFFD, and Length counts by the same steps.
 */
#include "platform/engine/core/Utf8.h"

namespace wl {

// i must be below text.size(), as the first byte is read unchecked.
char32_t Utf8::Next(std::string_view text, size_t& i) {
    auto b = static_cast<unsigned char>(text[i]);
    int extra = b < 0x80            ? 0
                : (b >> 5) == 0x6   ? 1
                : (b >> 4) == 0xE   ? 2
                : (b >> 3) == 0x1E  ? 3
                                    : -1;
    static constexpr char32_t kMask[] = {0x7F, 0x1F, 0x0F, 0x07};
    // Smallest value that needs each length: C0 80 decodes to 0, below 0x80, so it is overlong.
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    // A sequence cut off by the end of the text is malformed.
    bool ok = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
    // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t c = ok ? b & kMask[extra] : 0;
    for (int k = 1; ok && k <= extra; ++k) {
        auto cont = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
        if ((cont & 0xC0) != 0x80) ok = false;
        else c = (c << 6) | (cont & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are damage, not characters.
    if (ok && (c < kLeast[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
    i += ok ? static_cast<size_t>(extra) + 1 : 1;
    return ok ? c : U'\uFFFD';
}

// Does not validate c; surrogates and values above 0x10FFFF are the caller's to avoid.
void Utf8::Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

size_t Utf8::Length(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n) Next(text, i);
    return n;
}

}  // namespace wl
