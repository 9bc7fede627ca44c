#pragma once
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace wl {

enum class LogLevel { Info, Warning, Error };

// Where one engine's log lines go: the console ("[I] text" lines, standard output unless told
// otherwise) and any number of sinks. The console is not flushed line by line: at the end of
// each frame, after an error line and when this ends, so a burst of lines costs a few writes.
// Any thread may log.
class LogSinks {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    LogSinks() = default;
    ~LogSinks();
    LogSinks(const LogSinks&) = delete;
    LogSinks& operator=(const LogSinks&) = delete;

    void Emit(LogLevel level, const std::string& line);
    int Add(Sink sink);
    void Remove(int id);
    // Null: no console.
    void SetConsole(std::FILE* out);
    void Flush();

private:
    struct Entry {
        int id;
        Sink sink;
    };
    std::mutex mutex_;
    std::vector<Entry> sinks_;
    std::FILE* console_ = stdout;
    int nextId_ = 1;
};

}  // namespace wl
