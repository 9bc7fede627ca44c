#pragma once
#include <string_view>

// WL_ASSERT(cond): an engine invariant. Builds with WORDLARK_ASSERTS (Debug and sanitizer
// builds) abort with the file, line and condition when it does not hold; other builds do not
// evaluate it.

namespace wl::check {

#ifdef WORDLARK_ASSERTS
inline constexpr bool kAssertsOn = true;
#else
inline constexpr bool kAssertsOn = false;
#endif

// The file's own name: build folders differ between machines, the name does not.
constexpr std::string_view FileName(std::string_view path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

[[noreturn]] void AssertFailed(std::string_view file, int line, const char* condition);

}  // namespace wl::check

#ifdef WORDLARK_ASSERTS
#define WL_ASSERT(cond)                                                                     \
    do {                                                                                    \
        if (!(cond))                                                                        \
            ::wl::check::AssertFailed(::wl::check::FileName(__FILE__), __LINE__, #cond);    \
    } while (0)
#else
// Not evaluated, but still compiled, so what it names stays used.
#define WL_ASSERT(cond) static_cast<void>(sizeof(!(cond)))
#endif
