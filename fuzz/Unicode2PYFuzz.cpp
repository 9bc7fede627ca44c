// Pinyin initials of arbitrary bytes taken as UTF-8 (what a recogniser reports), against a walk
// of the code page bytes with the letter runs written out in decimal.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dialogue/HZ2PY.h"
#include "platform/engine/core/CodePage936.h"
#include "platform/engine/core/Utf8.h"

namespace {

char Letter(unsigned code) {
    static constexpr struct {
        unsigned last;
        char letter;
    } kRuns[] = {{45252, 'A'}, {45760, 'B'}, {46317, 'C'}, {46825, 'D'}, {47009, 'E'},
                 {47296, 'F'}, {47613, 'G'}, {48118, 'H'}, {49061, 'J'}, {49323, 'K'},
                 {49895, 'L'}, {50370, 'M'}, {50613, 'N'}, {50621, 'O'}, {50905, 'P'},
                 {51386, 'Q'}, {51445, 'R'}, {52217, 'S'}, {52697, 'T'}, {52979, 'W'},
                 {53688, 'X'}, {54480, 'Y'}, {55289, 'Z'}};
    if (code < 45217) return '?';
    for (const auto& r : kRuns)
        if (code <= r.last) return r.letter;
    return '?';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string got = wl::HZ2PY::Unicode2PY(text);

    const std::string bytes = wl::CodePage936::Encode(text);
    std::string want;
    for (size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            want += static_cast<char>(b);
            i += 1;
        } else {
            want += i + 1 < bytes.size()
                        ? Letter(b * 256u + static_cast<unsigned char>(bytes[i + 1]))
                        : '?';
            i += 2;
        }
    }
    if (got != want) __builtin_trap();

    // Only the euro sign (one byte of 0x80) pairs with a neighbour; without it every character
    // gives exactly one.
    if (text.find("\xE2\x82\xAC") == std::string_view::npos &&
        got.size() != wl::Utf8::Length(text))
        __builtin_trap();
    return 0;
}
