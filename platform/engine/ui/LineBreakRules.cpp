/*
 * Decides from two neighbouring characters whether a line may wrap between them. CanBreakBetween
 * asks the character classes in a fixed order, and the first rule that applies wins.
 */
#include "platform/engine/ui/LineBreakRules.h"

#include <string_view>

namespace wl {

bool LineBreakRules::IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\u00A0';
}

bool LineBreakRules::IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||   // radicals, punctuation, kana, ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||   // hangul
           (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);   // extension planes
}

bool LineBreakRules::IsClosing(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"，。、！？：；）」』》〉】〕”’…—～!?,.;:)]}%·";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool LineBreakRules::IsOpening(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（「『《〈【〔“‘([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

bool LineBreakRules::CanBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after)) return false;  // spaces hang at the end of the line
    // Must come before the tests that allow a break: full-width punctuation also counts as CJK,
    // and a closing mark stays on the line even after a space.
    if (IsClosing(after) || IsOpening(before)) return false;
    if (IsSpace(before)) return true;
    // Two Latin letters fail both tests, so words stay whole.
    return IsCjk(before) || IsCjk(after);
}

}  // namespace wl
