/*
 * Checks when log lines reach the console file and which sinks receive them. ConsoleFile pairs a
 * fully buffered stream with a read through the file descriptor, so text still held in the stream
 * does not show up. That lets the tests tell a line that was emitted from one that was flushed,
 * both for a LogSinks object and for a frame of the engine.
 */
#include "platform/engine/core/LogSinks.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/engine/core/Log.h"
#include "platform/engine/runtime/Engine.h"

namespace wl::test {
namespace {

// A console file whose stream buffers as a pipe or file does; Written() is what has reached
// the file itself.
class ConsoleFile {
public:
    // The buffer has to be set before the stream is first used. Its 65536 bytes are far more than
    // the tests write, so lines do not spill into the file by themselves.
    ConsoleFile() : f_(std::tmpfile()) { std::setvbuf(f_, nullptr, _IOFBF, 1 << 16); }
    ~ConsoleFile() { std::fclose(f_); }
    std::FILE* get() const { return f_; }
    std::string Written() const {
        struct stat st {};
        if (fstat(fileno(f_), &st) != 0) return "(fstat failed)";
        std::string out(static_cast<size_t>(st.st_size), '\0');
        // pread leaves the file position alone; a plain read would move the offset that the
        // stream's later writes depend on.
        if (pread(fileno(f_), out.data(), out.size(), 0) != static_cast<ssize_t>(out.size()))
            return "(pread failed)";
        return out;
    }

private:
    std::FILE* f_;
};

TEST(LogSinksTest, ConsoleLinesWaitForAnErrorAFlushOrTheEnd) {
    // Declared before the sinks so that it is destroyed after them, as they still write to it when
    // they end.
    ConsoleFile file;
    auto sinks = std::make_unique<LogSinks>();
    sinks->SetConsole(file.get());
    sinks->Emit(LogLevel::Info, "one");
    sinks->Emit(LogLevel::Warning, "two");
    EXPECT_EQ(file.Written(), "");
    sinks->Emit(LogLevel::Error, "three");
    EXPECT_EQ(file.Written(), "[I] one\n[W] two\n[E] three\n") << "an error goes out at once";
    sinks->Emit(LogLevel::Info, "four");
    // The error flushed what was waiting but did not turn buffering off: a later info line waits
    // again.
    EXPECT_EQ(file.Written(), "[I] one\n[W] two\n[E] three\n");
    sinks->Flush();
    EXPECT_EQ(file.Written(), "[I] one\n[W] two\n[E] three\n[I] four\n");
    sinks->Emit(LogLevel::Info, "five");
    // Destroying the sinks flushes too, which brings out "five".
    sinks.reset();
    EXPECT_EQ(file.Written(), "[I] one\n[W] two\n[E] three\n[I] four\n[I] five\n");
}

TEST(LogSinksTest, EveryLineReachesEverySinkAtOnce) {
    LogSinks sinks;
    sinks.SetConsole(nullptr);
    std::vector<std::string> a, b;
    sinks.Add([&](LogLevel, const std::string& line) { a.push_back(line); });
    int id = sinks.Add([&](LogLevel l, const std::string& line) {
        b.push_back((l == LogLevel::Error ? "E " : "I ") + line);
    });
    sinks.Emit(LogLevel::Info, "x");
    sinks.Remove(id);
    sinks.Emit(LogLevel::Error, "y");
    EXPECT_EQ(a, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(b, (std::vector<std::string>{"I x"}));
}

TEST(LogSinksTest, AFrameWritesOutWhatItLogged) {
    ConsoleFile file;
    Engine e;
    Log::SetConsole(file.get());
    Log::Info("before the frame");
    EXPECT_EQ(file.Written(), "");
    e.Tick(1.f / 60);
    EXPECT_EQ(file.Written(), "[I] before the frame\n");
    // Log is reached through static calls and would otherwise keep a pointer to a file that closes
    // at the end of this test.
    Log::SetConsole(nullptr);
}

}  // namespace
}  // namespace wl::test
