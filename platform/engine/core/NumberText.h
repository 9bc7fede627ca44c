#pragma once
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

namespace wl {

// Numbers read from outside text (files, scripts, command lines) the same way everywhere: the
// whole text is one decimal number in the C locale, a leading '+' allowed, finite and within the
// range of the type. Anything else gives no value, so no caller ever converts out of range.
class NumberText {
public:
    template <class T>
    static std::optional<T> Parse(std::string_view text) {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
        if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+')
            text.remove_prefix(1);
        if (text.empty()) return std::nullopt;
        T value{};
        const char* end = text.data() + text.size();
        std::from_chars_result r;
        if constexpr (std::is_floating_point_v<T>) {
            r = std::from_chars(text.data(), end, value, std::chars_format::general);
        } else {
            r = std::from_chars(text.data(), end, value);
        }
        if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) return std::nullopt;  // "nan", "inf"
        }
        return value;
    }
};

}  // namespace wl
