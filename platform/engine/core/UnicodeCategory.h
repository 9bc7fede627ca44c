#pragma once
#include <string>
#include <string_view>

namespace wl {

// The character classes the app filters texts by.
class UnicodeCategory {
public:
    // Unicode's punctuation categories (connector, dash, open, close, initial and final quote,
    // other): 「，」「。」「!」「"」「-」「_」, not symbols such as 「$」「+」.
    static bool IsPunctuation(char32_t c);
    // Space, line and paragraph separators and the controls tab, line feed, vertical tab, form
    // feed, carriage return and next line.
    static bool IsWhiteSpace(char32_t c);
    // The text with every punctuation and white-space character removed.
    static std::string WithoutPunctuationAndWhiteSpace(std::string_view utf8);
};

}  // namespace wl
