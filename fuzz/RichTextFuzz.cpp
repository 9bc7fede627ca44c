// Rich-text markup on arbitrary text: tags, colours, sizes, broken UTF-8.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto plain = wl::RichText::Parse(text, false);
    const auto marked = wl::RichText::Parse(text, true);
    // Markup only ever removes characters (its tags), and plain text carries no style.
    if (marked.size() > plain.size() || plain.size() > size) __builtin_trap();
    for (const auto& g : plain) {
        if (g.bold || g.italic || g.hasColor || g.size != 0) __builtin_trap();
        if (g.character > 0x10FFFF) __builtin_trap();
    }
    for (const auto& g : marked) {
        if (g.size < 0 || g.character > 0x10FFFF) __builtin_trap();
        if (g.isVisible == wl::RichText::IsWhiteSpace(g.character)) __builtin_trap();
    }
    return 0;
}
