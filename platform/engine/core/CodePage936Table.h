#pragma once
#include <cstddef>
#include <cstdint>

namespace wl {

// The two-byte codes of code page 936, generated from glibc's iconv by
// scripts/make-cp936-table.py. A span covers consecutive codes (trail bytes 0x40-0x7E and
// 0x80-0xFE) from `first`; `chars` lists the character of each code as four hex digits, with
// "A-B" for the run A, A+1 ... B on consecutive codes.
struct CodePage936Table {
    struct Span {
        uint16_t first;
        uint16_t count;  // codes in the span
        const char* chars;
    };
    static const Span kSpans[];
    static const size_t kSpanCount;
};

}  // namespace wl
