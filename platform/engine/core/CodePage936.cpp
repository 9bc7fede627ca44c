/*
 * Encodes text through a flat table with one 16-bit code for each BMP character, where 0 means no
 * code. The table is expanded from the compact spans on first use and then shared by Code and
 * Encode. Encode walks the UTF-8 input a character at a time and writes one or two bytes for each.
 */
#include "platform/engine/core/CodePage936.h"

#include <array>
#include <memory>

#include "platform/engine/core/Assert.h"
#include "platform/engine/core/CodePage936Table.h"
#include "platform/engine/core/Utf8.h"

namespace wl {

namespace {

using CodeTable = std::array<uint16_t, 0x10000>;

// Expects 0-9 or upper-case A-F; nothing else is checked.
int HexDigit(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

uint16_t Hex4(const char* p) {
    return static_cast<uint16_t>(HexDigit(p[0]) << 12 | HexDigit(p[1]) << 8 |
                                 HexDigit(p[2]) << 4 | HexDigit(p[3]));
}

// Steps to the next valid two-byte code, skipping trail 0x7F and wrapping after 0xFE: 0x817E is
// followed by 0x8180, and 0x81FE by 0x8240.
uint16_t NextCode(uint16_t code) {
    unsigned lead = code >> 8, trail = code & 0xFF;
    trail = trail == 0x7E ? 0x80 : trail + 1;
    if (trail > 0xFE) ++lead, trail = 0x40;
    return static_cast<uint16_t>(lead << 8 | trail);
}

// Character to code, built once from the committed table.
std::unique_ptr<CodeTable> BuildCodeTable() {
    auto table = std::make_unique<CodeTable>();
    table->fill(0);
    for (size_t s = 0; s < CodePage936Table::kSpanCount; ++s) {
        const CodePage936Table::Span& span = CodePage936Table::kSpans[s];
        uint16_t code = span.first;
        unsigned codes = 0;
        for (const char* p = span.chars; *p;) {
            uint16_t from = Hex4(p), to = from;
            p += 4;
            if (*p == '-') to = Hex4(p + 1), p += 5;
            // The counter is wider than 16 bits so that a run ending at FFFF still terminates.
            // With code at 0x817E, "4E00-4E02" receives 0x817E, 0x8180 and 0x8181.
            for (uint32_t c = from; c <= to; ++c, ++codes, code = NextCode(code))
                (*table)[c] = code;
        }
        WL_ASSERT(codes == span.count);
    }
    // ASCII maps to itself. U+0000 keeps the entry 0, which also means absent, so Encode has to
    // test for it separately.
    for (uint16_t c = 1; c < 0x80; ++c) (*table)[c] = c;
    (*table)[0x20AC] = 0x80;
    return table;
}

const CodeTable& SharedCodeTable() {
    static const std::unique_ptr<CodeTable> table = BuildCodeTable();
    return *table;
}

}  // namespace

uint16_t CodePage936::Code(char32_t c) {
    if (c >= 0x10000) return 0;
    return SharedCodeTable()[c];
}

std::string CodePage936::Encode(std::string_view utf8) {
    const CodeTable& table = SharedCodeTable();
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = Utf8::Next(utf8, i);
        uint16_t code = c < 0x10000 ? table[c] : 0;
        // U+0000 is let through here as a zero byte; in the next branch it would turn into '?'.
        if (c == 0 || (code != 0 && code < 0x100)) {
            out.push_back(static_cast<char>(code));
        } else if (code == 0) {
            out.push_back('?');
        } else {
            out.push_back(static_cast<char>(code >> 8));
            out.push_back(static_cast<char>(code & 0xFF));
        }
    }
    return out;
}

}  // namespace wl
