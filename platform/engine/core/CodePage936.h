#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace wl {

// Text in code page 936 (GB2312/GBK with the euro sign at 0x80), from our own table: the
// phones have no converter for it.
class CodePage936 {
public:
    // UTF-8 text to code page bytes. A character the code page lacks becomes '?', one for each
    // character (a character outside the BMP too); so does each malformed UTF-8 byte.
    static std::string Encode(std::string_view utf8);
    // The code of one character: below 0x100 a single byte, else lead byte * 256 + trail
    // byte; 0 when the code page lacks it (U+0000 is the byte 0 too).
    static uint16_t Code(char32_t c);
};

}  // namespace wl
