/*
 * Classifies code points and strips punctuation and white space from UTF-8 text, decoding one
 * character at a time and copying the kept bytes.
 */
#include "platform/engine/core/UnicodeCategory.h"

#include <algorithm>
#include <iterator>

#include "platform/engine/core/Utf8.h"

namespace wl {
namespace {

struct Range {
    char32_t first, last;
};
// Must be sorted by first and free of overlaps, or the binary search in IsPunctuation misses
// entries.
constexpr Range kPunctuation[] = {
#include "platform/engine/core/UnicodePunctuation.inc"
};

}  // namespace

bool UnicodeCategory::IsPunctuation(char32_t c) {
    // Finds the first range starting after c; only the one before it can contain c, and there is
    // none when c precedes the whole table.
    auto it = std::upper_bound(std::begin(kPunctuation), std::end(kPunctuation), c,
                               [](char32_t v, const Range& r) { return v < r.first; });
    return it != std::begin(kPunctuation) && c <= std::prev(it)->last;
}

bool UnicodeCategory::IsWhiteSpace(char32_t c) {
    if (c < 0x80) return c == ' ' || (c >= 0x09 && c <= 0x0D);
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string UnicodeCategory::WithoutPunctuationAndWhiteSpace(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const size_t start = i;
        // Advances i by 3 for a genuine U+FFFD but by 1 for a malformed byte, which tells them
        // apart below.
        char32_t c = Utf8::Next(utf8, i);
        if (IsPunctuation(c) || IsWhiteSpace(c)) continue;
        // Kept as it came; a malformed byte stays one U+FFFD.
        if (c == 0xFFFD && i - start == 1) Utf8::Append(out, c);
        else out.append(utf8.substr(start, i - start));
    }
    return out;
}

}  // namespace wl
