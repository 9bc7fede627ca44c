#include "platform/engine/core/Utf8.h"

namespace wl {

char32_t Utf8::Next(std::string_view text, size_t& i) {
    auto b = static_cast<unsigned char>(text[i]);
    int extra = b < 0x80            ? 0
                : (b >> 5) == 0x6   ? 1
                : (b >> 4) == 0xE   ? 2
                : (b >> 3) == 0x1E  ? 3
                                    : -1;
    static constexpr char32_t kMask[] = {0x7F, 0x1F, 0x0F, 0x07};
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    bool ok = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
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

}  // namespace wl
