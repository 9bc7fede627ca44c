#pragma once

namespace wl {

// Where a line may wrap: after white space (English), and on either side of a Chinese or
// Japanese character, but never before closing or after opening punctuation.
class LineBreakRules {
public:
    static bool IsSpace(char32_t c);
    static bool IsCjk(char32_t c);
    static bool CanBreakBetween(char32_t before, char32_t after);

private:
    static bool IsClosing(char32_t c);
    static bool IsOpening(char32_t c);
};

}  // namespace wl
