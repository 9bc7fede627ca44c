#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace wl {

// UTF-8 decoding shared by text layout and text encoders.
struct Utf8 {
    // The character starting at text[i]; i moves past it. A malformed byte (a bad lead or
    // continuation byte, an overlong form, a surrogate, a value past Unicode) gives U+FFFD and
    // moves on by that one byte.
    static char32_t Next(std::string_view text, size_t& i);
    static void Append(std::string& out, char32_t c);
    // Number of characters, as Next counts them.
    static size_t Length(std::string_view text);
};

}  // namespace wl
