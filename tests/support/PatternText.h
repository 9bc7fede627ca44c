#pragma once
#include <cstddef>
#include <string>

namespace wl::test {

// n bytes of a repeating letter pattern: a body cut short, shifted or mixed up does not match.
inline std::string PatternText(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + (i * 7) % 26);
    return s;
}

}  // namespace wl::test
