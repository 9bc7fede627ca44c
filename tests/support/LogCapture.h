/*
 * Registers a sink with Log on construction, gathers each line and its level under a mutex, and
 * lets tests read copies until destruction removes the sink by its id.
 */
#pragma once
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Log.h"

namespace wl::test {

// Collects every log line while alive.
class LogCapture {
public:
    LogCapture() {
        id_ = Log::AddSink([this](LogLevel level, const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.emplace_back(level, line);
        });
    }
    ~LogCapture() { Log::RemoveSink(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::pair<LogLevel, std::string>> Lines() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    // Lines of one level that contain `part`.
    int Count(LogLevel level, const std::string& part) const {
        int n = 0;
        // Lines() hands over a copy, so the search runs without the lock; an empty part is found
        // in every text and counts the whole level.
        for (auto& [l, text] : Lines())
            if (l == level && text.find(part) != std::string::npos) ++n;
        return n;
    }

private:
    int id_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

}  // namespace wl::test
