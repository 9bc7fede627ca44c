/*
 * Writes log lines to a console stream and hands them to the registered sinks. One mutex guards
 * the stream pointer and the sink list, while the sinks themselves run on a copy of that list.
 */
#include "platform/engine/core/LogSinks.h"

namespace wl {

namespace {
const char* Prefix(LogLevel l) {
    switch (l) {
        case LogLevel::Info: return "[I] ";
        case LogLevel::Warning: return "[W] ";
        case LogLevel::Error: return "[E] ";
    }
    return "[?] ";
}
}  // namespace

LogSinks::~LogSinks() { Flush(); }

void LogSinks::Emit(LogLevel level, const std::string& line) {
    std::vector<Sink> sinks;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (console_) {
            std::fputs(Prefix(level), console_);
            // Written by length, so a zero byte inside the line does not cut it short.
            std::fwrite(line.data(), 1, line.size(), console_);
            std::fputc('\n', console_);
            // Whoever reads the console sees an error at once, with what led to it.
            if (level == LogLevel::Error) std::fflush(console_);
        }
        sinks.reserve(sinks_.size());
        for (auto& s : sinks_) sinks.push_back(s.sink);
    }
    // Outside the lock: a sink may log.
    for (auto& s : sinks) s(level, line);
}

int LogSinks::Add(Sink sink) {
    std::lock_guard<std::mutex> lock(mutex_);
    int id = nextId_++;
    sinks_.push_back({id, std::move(sink)});
    return id;
}

// An Emit that has already copied the list may still call this sink once after Remove returns. An
// unknown id changes nothing.
void LogSinks::Remove(int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::erase_if(sinks_, [id](const Entry& e) { return e.id == id; });
}

void LogSinks::SetConsole(std::FILE* out) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Lines held for the old stream go out now, since a later Flush reaches only the new one.
    if (console_) std::fflush(console_);
    console_ = out;
}

void LogSinks::Flush() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (console_) std::fflush(console_);
}

}  // namespace wl
