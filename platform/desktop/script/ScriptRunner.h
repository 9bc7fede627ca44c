#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/script/ScriptCommand.h"
#include "platform/engine/core/MathTypes.h"

namespace wl {

class Engine;
class GameObject;

// Plays a run script on virtual time: commands act on the app, wait for it, or state what
// must hold. Later features add their commands with AddCommand.
class ScriptRunner {
public:
    // One frame of the app; false once the app has quit.
    using StepFn = std::function<bool()>;
    // A command returns false after calling Fail, or when the app quit (quit() is then true).
    using Handler = std::function<bool(ScriptRunner&, const ScriptCommand&)>;

    // Plays on engine; step runs one frame of the app.
    ScriptRunner(Engine& engine, StepFn step);
    ~ScriptRunner();

    void AddCommand(const std::string& name, int minArgs, int maxArgs, Handler handler);
    bool HasCommand(const std::string& name) const { return commands_.count(name) > 0; }

    // Runs a whole script; 0 when every expectation held (a quit of the app ends it early),
    // 1 when one failed or the script is malformed (the reason goes to standard error).
    int Run(const std::string& scriptText, const std::string& scriptName);

    // For command handlers.
    bool Step();
    // Steps until pred holds; fails with `what` after `seconds` of virtual time.
    bool StepUntil(const std::function<bool()>& pred, double seconds, const std::string& what);
    bool StepSeconds(double seconds);
    bool Fail(const std::string& message);
    bool quit() const { return quit_; }

    // Log lines seen so far, and where the last mark is.
    std::vector<std::string> Lines() const;
    size_t markIndex() const { return mark_; }
    void Mark();
    // Searches lines from `from`; returns the index of the first containing text.
    std::optional<size_t> FindLine(const std::string& text, size_t from) const;
    size_t untilCursor = 0;

    Engine& engine() const { return engine_; }
    // Objects by name or "A/B" path in the active scene.
    GameObject* FindObject(const std::string& name, bool activeOnly) const;
    // Screen point (pixels, origin bottom-left) at the middle of an object.
    static std::optional<Vector2> ScreenPointOf(GameObject* go);
    // Parses number argument i; Fail on junk or a value outside min..max.
    bool Number(const ScriptCommand& c, size_t i, double& out, double min, double max);
    // The same for a whole number.
    bool Integer(const ScriptCommand& c, size_t i, int& out, int min, int max);
    // Bounds of the numbers scripts give, so that every conversion of them stays defined.
    static constexpr double kMaxSeconds = 3600;  // virtual time one command may take
    static constexpr int kMaxFrames = 216000;    // an hour at 60 frames a second
    static constexpr double kMaxPixels = 1e5;    // screen coordinates and distances

    // A step of a longer run ("step NAME TEXT"): announced through onStep, and named when a
    // line inside it fails.
    void BeginStep(const std::string& name, const std::string& text);
    // Prints "[i/n] text" on standard output unless replaced.
    std::function<void(int index, int total, const std::string& name, const std::string& text)>
        onStep;

    std::string screenshotDir;
    // Writes a screenshot; unset until a renderer exists.
    std::function<bool(const std::string& path)> screenshot;

private:
    struct Entry {
        int minArgs, maxArgs;
        Handler handler;
    };
    Engine& engine_;
    StepFn step_;
    std::map<std::string, Entry> commands_;
    mutable std::mutex linesMutex_;
    std::vector<std::string> lines_;
    size_t mark_ = 0;
    int sink_ = 0;
    bool quit_ = false;
    std::string failure_;
    int stepCount_ = 0, stepIndex_ = 0;
    std::string stepName_, stepText_;
};

}  // namespace wl
