// Code page 936 encoding of arbitrary bytes taken as UTF-8 (what a recogniser reports).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/core/CodePage936.h"
#include "platform/engine/core/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string bytes = wl::CodePage936::Encode(text);
    // Each character gives its own one or two bytes, in order: walk both side by side.
    size_t at = 0;
    for (size_t i = 0; i < text.size();) {
        char32_t c = wl::Utf8::Next(text, i);
        uint16_t code = wl::CodePage936::Code(c);
        if (code == 0 && c != 0) code = '?';
        if (code < 0x100) {
            if (at >= bytes.size() || static_cast<unsigned char>(bytes[at]) != code)
                __builtin_trap();
            at += 1;
        } else {
            if (at + 1 >= bytes.size() || static_cast<unsigned char>(bytes[at]) != code >> 8 ||
                static_cast<unsigned char>(bytes[at + 1]) != (code & 0xFF))
                __builtin_trap();
            // Lead bytes are 0x81-0xFE and trail bytes never 0x7F or 0xFF.
            const unsigned lead = code >> 8, trail = code & 0xFF;
            if (lead < 0x81 || lead > 0xFE || trail < 0x40 || trail == 0x7F || trail == 0xFF)
                __builtin_trap();
            at += 2;
        }
    }
    if (at != bytes.size()) __builtin_trap();
    return 0;
}
