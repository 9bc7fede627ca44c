/*
 * Checks a whole script, then plays its commands in order, with frames of the app run whenever a
 * handler calls Step. Handlers and Run share the failure text set by Fail and the quit flag set
 * when the frame function returns false; together they tell Run whether a false result is an error
 * or a normal end. A sink collects log lines from construction to destruction, and the searches
 * and the mark work on indexes into that list. Commands must be added before Run, which rejects
 * unknown names.
 */
#include "platform/desktop/script/ScriptRunner.h"

#include <cmath>
#include <cstdio>

#include "platform/desktop/script/ScriptParser.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/NumberText.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/runtime/Engine.h"

namespace wl {

ScriptRunner::ScriptRunner(Engine& engine, StepFn step) : engine_(engine), step_(std::move(step)) {
    // The sink holds this, so the destructor has to remove it. linesMutex_ guards lines_ wherever
    // it is read or extended.
    sink_ = Log::AddSink([this](LogLevel, const std::string& line) {
        std::lock_guard<std::mutex> lock(linesMutex_);
        lines_.push_back(line);
    });
}

ScriptRunner::~ScriptRunner() { Log::RemoveSink(sink_); }

void ScriptRunner::BeginStep(const std::string& name, const std::string& text) {
    ++stepIndex_;
    stepName_ = name;
    stepText_ = text;
    if (onStep) {
        onStep(stepIndex_, stepCount_, name, text);
        return;
    }
    // Flushing the log first and standard output afterwards keeps the heading in order with the
    // log lines around it.
    Log::Flush();
    std::printf("[%d/%d] %s\n", stepIndex_, stepCount_, text.c_str());
    std::fflush(stdout);
}

// Adding a name again replaces the earlier entry. A negative maxArgs means no upper limit.
void ScriptRunner::AddCommand(const std::string& name, int minArgs, int maxArgs, Handler h) {
    commands_[name] = {minArgs, maxArgs, std::move(h)};
}

bool ScriptRunner::Step() {
    // Once the app has quit, the frame function is not called again.
    if (quit_) return false;
    if (!step_()) quit_ = true;
    return !quit_;
}

bool ScriptRunner::StepUntil(const std::function<bool()>& pred, double seconds,
                             const std::string& what) {
    const Clock& clock = engine_.core().clock();
    const double end = clock.time() + seconds;
    // The condition is tested before the deadline, so 0 seconds still gives it one look and a
    // condition met on the last frame counts. If the app quits, the result is false with no
    // failure text, which Run takes as a normal end.
    while (!pred()) {
        if (clock.time() >= end - 1e-9) return Fail(what);
        if (!Step()) return false;
    }
    return true;
}

bool ScriptRunner::StepSeconds(double seconds) {
    const Clock& clock = engine_.core().clock();
    const double end = clock.time() + seconds;
    // The 1e-9 slack absorbs rounding in summed frame times: with an end of 1, a clock at
    // 0.9999999999 has arrived, where a strict comparison would run one more frame.
    while (clock.time() < end - 1e-9)
        if (!Step()) return false;
    return true;
}

bool ScriptRunner::Fail(const std::string& message) {
    failure_ = message;
    return false;
}

std::vector<std::string> ScriptRunner::Lines() const {
    std::lock_guard<std::mutex> lock(linesMutex_);
    return lines_;
}

void ScriptRunner::Mark() {
    std::lock_guard<std::mutex> lock(linesMutex_);
    // Both searches restart here: expectations look from mark_, until-log from untilCursor.
    mark_ = lines_.size();
    untilCursor = mark_;
}

std::optional<size_t> ScriptRunner::FindLine(const std::string& text, size_t from) const {
    std::lock_guard<std::mutex> lock(linesMutex_);
    for (size_t i = from; i < lines_.size(); ++i)
        if (lines_[i].find(text) != std::string::npos) return i;
    return std::nullopt;
}

GameObject* ScriptRunner::FindObject(const std::string& name, bool activeOnly) const {
    Scene* s = engine_.scene();
    return s ? s->Find(name, activeOnly) : nullptr;
}

std::optional<Vector2> ScriptRunner::ScreenPointOf(GameObject* go) {
    if (!go) return std::nullopt;
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    if (!rt) return std::nullopt;
    Rect r = rt->ScreenRect();
    return r.Centre();
}

bool ScriptRunner::Number(const ScriptCommand& c, size_t i, double& out, double min,
                          double max) {
    if (i >= c.args.size()) return Fail("missing number");
    const auto v = NumberText::Parse<double>(c.args[i]);
    if (!v) return Fail("'" + c.args[i] + "' is not a number");
    if (*v < min || *v > max)
        return Fail(fmt::format("'{}' is out of range ({} to {})", c.args[i], min, max));
    out = *v;
    return true;
}

bool ScriptRunner::Integer(const ScriptCommand& c, size_t i, int& out, int min, int max) {
    double v = 0;
    // The range is checked on the double first, so the cast below stays within int. A value of 2.5
    // can pass Number and is refused by the next test.
    if (!Number(c, i, v, min, max)) return false;
    if (v != std::trunc(v)) return Fail("'" + c.args[i] + "' is not a whole number");
    out = static_cast<int>(v);
    return true;
}

int ScriptRunner::Run(const std::string& scriptText, const std::string& scriptName) {
    std::vector<ScriptCommand> cmds;
    std::string error;
    if (!ScriptParser::Parse(scriptText, cmds, error)) {
        Log::Flush();  // the log first, as it happened
        std::fprintf(stderr, "%s: %s\n", scriptName.c_str(), error.c_str());
        return 1;
    }
    // Every line is checked before the run starts, so a typo does not surface minutes in.
    for (const auto& c : cmds) {
        // The argument counts tested here are what lets handlers read c.args[0] without a check of
        // their own.
        auto it = commands_.find(c.name);
        std::string why;
        if (it == commands_.end()) why = "unknown command '" + c.name + "'";
        else if (int(c.args.size()) < it->second.minArgs ||
                 (it->second.maxArgs >= 0 && int(c.args.size()) > it->second.maxArgs))
            why = "wrong number of arguments";
        if (!why.empty()) {
            Log::Flush();
            std::fprintf(stderr, "%s:%d: %s: %s\n", scriptName.c_str(), c.line, c.text.c_str(),
                         why.c_str());
            return 1;
        }
    }
    stepCount_ = 0;
    stepIndex_ = 0;
    for (const auto& c : cmds) stepCount_ += c.name == "step";
    for (const auto& c : cmds) {
        // A text left over from an earlier command would turn a later quit into a failure.
        failure_.clear();
        bool ok = commands_[c.name].handler(*this, c);
        if (ok) continue;
        if (quit_ && failure_.empty()) return 0;  // the app ended the run
        Log::Flush();
        std::fprintf(stderr, "%s:%d: %s: %s\n", scriptName.c_str(), c.line, c.text.c_str(),
                     failure_.empty() ? "failed" : failure_.c_str());
        if (stepIndex_ > 0)
            std::fprintf(stderr, "failed in step %d/%d (%s): %s\n", stepIndex_, stepCount_,
                         stepName_.c_str(), stepText_.c_str());
        return 1;
    }
    return 0;
}

}  // namespace wl
