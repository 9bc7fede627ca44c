#pragma once
#include <string>
#include <string_view>

namespace wl {

// UTF-8, the form every text in the app is kept in.
class Utf8 {
public:
    // Decodes the sequence at i and moves i past it. A malformed byte (a bad lead or
    // continuation, a cut-off sequence, an overlong form, a surrogate, a value past U+10FFFF)
    // comes out as U+FFFD and i moves on by one byte. i must be inside s.
    static char32_t Next(std::string_view s, size_t& i);
    static void Append(std::string& out, char32_t c);
    // Number of characters, as Next counts them.
    static size_t Length(std::string_view s);
};

}  // namespace wl
