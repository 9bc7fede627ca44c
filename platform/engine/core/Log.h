#pragma once
#include <fmt/args.h>
#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/engine/core/LogSinks.h"

namespace wl {

// The current engine's log (its LogSinks). Templates use numbered placeholders ({0}, {1}); they
// are always formatted at run time, so a template that came from data and does not fit its
// arguments is logged as an error instead of escaping out of a frame.
class Log {
public:
    using Sink = LogSinks::Sink;

    template <class... A>
    static void Info(std::string_view tmpl, const A&... args) {
        Write(LogLevel::Info, tmpl, args...);
    }
    template <class... A>
    static void Warning(std::string_view tmpl, const A&... args) {
        Write(LogLevel::Warning, tmpl, args...);
    }
    template <class... A>
    static void Error(std::string_view tmpl, const A&... args) {
        Write(LogLevel::Error, tmpl, args...);
    }

    // Plain lines, no placeholders.
    static void Emit(LogLevel level, const std::string& line);

    // Sinks receive every line; the returned id removes the sink again.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Whether lines also go to standard output as "[I] text" (on by default).
    static void SetStdout(bool on);
    // The console stream instead of standard output (null: none).
    static void SetConsole(std::FILE* out);
    // Writes out what the console holds (frame end, before text of another stream).
    static void Flush();

    static std::string Format(std::string_view tmpl, fmt::format_args args, bool& ok);

private:
    template <class... A>
    static void Write(LogLevel level, std::string_view tmpl, const A&... args) {
        if constexpr (sizeof...(A) == 0) {
            Emit(level, std::string(tmpl));
        } else {
            bool ok = true;
            std::string line = Format(tmpl, fmt::make_format_args(args...), ok);
            Emit(ok ? level : LogLevel::Error, line);
        }
    }
};

}  // namespace wl
