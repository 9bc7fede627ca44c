/*
 * Passes the static log calls on to the LogSinks of the current engine, looked up anew on each
 * call, and turns templates into text.
 */
#include "platform/engine/core/Log.h"

#include "platform/engine/core/CurrentInstance.h"

namespace wl {

namespace {
LogSinks& Sinks() { return CurrentInstance<LogSinks>::Get(); }
}  // namespace

// A template that does not fit its arguments yields a line quoting it with the reason, and ok
// turns false so that Write raises the level to Error.
std::string Log::Format(std::string_view tmpl, fmt::format_args args, bool& ok) {
    try {
        ok = true;
        return fmt::vformat(fmt::string_view(tmpl.data(), tmpl.size()), args);
    } catch (const fmt::format_error& e) {
        ok = false;
        return fmt::format("bad log template \"{}\": {}", tmpl, e.what());
    }
}

void Log::Emit(LogLevel level, const std::string& line) { Sinks().Emit(level, line); }
int Log::AddSink(Sink sink) { return Sinks().Add(std::move(sink)); }
void Log::RemoveSink(int id) { Sinks().Remove(id); }
void Log::SetStdout(bool on) { Sinks().SetConsole(on ? stdout : nullptr); }
void Log::SetConsole(std::FILE* out) { Sinks().SetConsole(out); }
void Log::Flush() { Sinks().Flush(); }

}  // namespace wl
