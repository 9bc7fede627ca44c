#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

// Base64 of RFC 4648: the standard alphabet, "=" padding, no line breaks. Decoding is strict
// (text from outside): any other character, a length that is not a multiple of four, padding
// anywhere but the end, or pad bits that are not zero fail, so each byte string has exactly
// one accepted text.
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    static std::string Encode(std::string_view bytes);
    static size_t EncodedSize(size_t bytes) { return (bytes + 2) / 3 * 4; }
    // False (out emptied) when the text is not canonical Base64.
    static bool Decode(std::string_view text, std::vector<uint8_t>& out);
};

}  // namespace wl
