#include "dialogue/HZ2PY.h"

#include <algorithm>
#include <iterator>

#include "platform/engine/core/CodePage936.h"

namespace wl {
namespace {

// The first code of each letter's run; the runs follow one another without gaps up to
// kLast. I, U and V start no syllable.
struct Run {
    unsigned first;
    char letter;
};
constexpr Run kRuns[] = {
    {0xB0A1, 'A'}, {0xB0C5, 'B'}, {0xB2C1, 'C'}, {0xB4EE, 'D'}, {0xB6EA, 'E'}, {0xB7A2, 'F'},
    {0xB8C1, 'G'}, {0xB9FE, 'H'}, {0xBBF7, 'J'}, {0xBFA6, 'K'}, {0xC0AC, 'L'}, {0xC2E8, 'M'},
    {0xC4C3, 'N'}, {0xC5B6, 'O'}, {0xC5BE, 'P'}, {0xC6DA, 'Q'}, {0xC8BB, 'R'}, {0xC8F6, 'S'},
    {0xCBFA, 'T'}, {0xCDDA, 'W'}, {0xCEF4, 'X'}, {0xD1B9, 'Y'}, {0xD4D1, 'Z'}};
constexpr unsigned kLast = 0xD7F9;

}  // namespace

char HZ2PY::LetterOf(unsigned code) {
    if (code < kRuns[0].first || code > kLast) return '?';
    auto it = std::upper_bound(std::begin(kRuns), std::end(kRuns), code,
                               [](unsigned c, const Run& r) { return c < r.first; });
    return std::prev(it)->letter;
}

std::string HZ2PY::Unicode2PY(std::string_view text) {
    return FromCodePage936(CodePage936::Encode(text));
}

std::string HZ2PY::FromCodePage936(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        // A lead byte with nothing after it has no code.
        if (i + 1 >= bytes.size()) {
            out += '?';
            break;
        }
        out += LetterOf(b * 256u + static_cast<unsigned char>(bytes[i + 1]));
        i += 2;
    }
    return out;
}

}  // namespace wl
