#pragma once
#include <string>
#include <string_view>

#include "platform/engine/core/Assert.h"
#include "platform/engine/core/Log.h"

// WL_FAIL_IF(cond, ret, template, args...): when cond holds, logs an error line that starts with
// this file's name and line ("SceneLoader.cpp:57: ..."; the template takes {0}, {1} as in Log)
// and returns ret. In a void function ret is left empty: WL_FAIL_IF(!p, , "no parent").

namespace wl::check {

void FailLine(std::string_view file, int line, const std::string& message);

template <class... A>
void Fail(std::string_view file, int line, std::string_view tmpl, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        FailLine(file, line, std::string(tmpl));
    } else {
        bool ok = true;
        FailLine(file, line, Log::Format(tmpl, fmt::make_format_args(args...), ok));
    }
}

}  // namespace wl::check

#define WL_FAIL_IF(cond, ret, ...)                                                     \
    do {                                                                               \
        if (cond) {                                                                    \
            ::wl::check::Fail(::wl::check::FileName(__FILE__), __LINE__, __VA_ARGS__); \
            return ret;                                                                \
        }                                                                              \
    } while (0)
