#include "platform/engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace wl {
namespace {
struct SinkEntry {
    int id;
    Log::Sink sink;
};
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}
std::vector<SinkEntry>& Sinks() {
    static std::vector<SinkEntry> s;
    return s;
}
bool g_stdout = true;
int g_nextId = 1;
const char* Prefix(LogLevel l) {
    switch (l) {
        case LogLevel::Info: return "[I] ";
        case LogLevel::Warning: return "[W] ";
        case LogLevel::Error: return "[E] ";
    }
    return "[?] ";
}
}  // namespace

std::string Log::Format(std::string_view tmpl, fmt::format_args args, bool& ok) {
    try {
        ok = true;
        return fmt::vformat(fmt::string_view(tmpl.data(), tmpl.size()), args);
    } catch (const fmt::format_error& e) {
        ok = false;
        return fmt::format("bad log template \"{}\": {}", tmpl, e.what());
    }
}

void Log::Emit(LogLevel level, const std::string& line) {
    std::vector<Sink> sinks;
    {
        std::lock_guard<std::mutex> lock(LogMutex());
        if (g_stdout) {
            std::fputs(Prefix(level), stdout);
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        }
        for (auto& s : Sinks()) sinks.push_back(s.sink);
    }
    for (auto& s : sinks) s(level, line);
}

int Log::AddSink(Sink sink) {
    std::lock_guard<std::mutex> lock(LogMutex());
    int id = g_nextId++;
    Sinks().push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard<std::mutex> lock(LogMutex());
    auto& s = Sinks();
    for (auto it = s.begin(); it != s.end(); ++it) {
        if (it->id == id) {
            s.erase(it);
            return;
        }
    }
}

void Log::SetStdout(bool on) {
    std::lock_guard<std::mutex> lock(LogMutex());
    g_stdout = on;
}

}  // namespace wl
