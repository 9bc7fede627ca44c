/*
 * Supplies the general vocabulary of run scripts as small handlers, each bound to a name and
 * argument counts by Install. The until commands step the app until a condition holds or time runs
 * out, while the expect commands look at the present state once and run no frame. The log commands
 * share two positions: expectations search from the last mark, until-log from a cursor that moves
 * past each match. When the app quits during a wait, the handler returns false without calling
 * Fail, which ends the run normally.
 */
#include "platform/desktop/script/StandardScriptCommands.h"

#include <cstdint>
#include <vector>

#include "platform/desktop/script/ScriptRunner.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/runtime/Engine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "platform/services/SettingsStore.h"

namespace wl {
namespace {

using C = const ScriptCommand&;
using R = ScriptRunner&;

constexpr double kDefaultUntilSeconds = 30;

// Reads the optional time limit at argument i. For until-log "ready" there is one argument and i
// is 1, so the default of 30 stands; until-log "ready" 5 gives 5. False means Number has already
// set the failure.
bool OptionalSeconds(R r, C c, size_t i, double& out) {
    out = kDefaultUntilSeconds;
    return c.args.size() <= i || r.Number(c, i, out, 0, ScriptRunner::kMaxSeconds);
}

bool WaitCmd(R r, C c) {
    double s;
    return r.Number(c, 0, s, 0, ScriptRunner::kMaxSeconds) && r.StepSeconds(s);
}

bool FramesCmd(R r, C c) {
    int n;
    if (!r.Integer(c, 0, n, 0, ScriptRunner::kMaxFrames)) return false;
    for (int i = 0; i < n; ++i)
        if (!r.Step()) return false;
    return true;
}

bool UntilLog(R r, C c) {
    double s;
    if (!OptionalSeconds(r, c, 1, s)) return false;
    const std::string& text = c.args[0];
    std::optional<size_t> at;
    bool ok = r.StepUntil([&] { return (at = r.FindLine(text, r.untilCursor)).has_value(); }, s,
                          "no log line containing \"" + text + "\" within " +
                              std::to_string(int(s)) + " s");
    // After a match at index 7 the next search starts at 8, so repeating the command waits for a
    // new line. The mark does not move, and expect-log can still find the matched line.
    if (ok) r.untilCursor = *at + 1;
    return ok;
}

bool UntilScene(R r, C c) {
    double s;
    if (!OptionalSeconds(r, c, 1, s)) return false;
    return r.StepUntil([&] { return r.engine().scenes().activeName() == c.args[0]; }, s,
                       "scene is \"" + r.engine().scenes().activeName() + "\", not \"" +
                           c.args[0] + "\" after " + std::to_string(int(s)) + " s");
}

bool ExpectLog(R r, C c) {
    if (r.FindLine(c.args[0], r.markIndex())) return true;
    return r.Fail("no log line contains \"" + c.args[0] + "\"");
}

bool ExpectNoLog(R r, C c) {
    // The index stays valid for the copy from Lines, since lines are only ever appended.
    if (auto at = r.FindLine(c.args[0], r.markIndex()))
        return r.Fail("log line \"" + r.Lines()[*at] + "\" contains it");
    return true;
}

bool MarkCmd(R r, C) {
    r.Mark();
    return true;
}

bool ExpectScene(R r, C c) {
    std::string now = r.engine().scenes().activeName();
    return now == c.args[0] || r.Fail("scene is \"" + now + "\"");
}

bool ExpectActive(R r, C c) {
    // Inactive objects have to be found too, or an expected false could not be confirmed.
    GameObject* go = r.FindObject(c.args[0], false);
    if (!go) return r.Fail("no object \"" + c.args[0] + "\"");
    bool want = c.args[1] == "true";
    // Other spellings are refused, as "yes" would otherwise count as false.
    if (!want && c.args[1] != "false") return r.Fail("expected true or false");
    bool is = go->activeInHierarchy();
    return is == want || r.Fail(std::string("object is ") + (is ? "active" : "inactive"));
}

// The first object of that name (active or not) becomes active or inactive within the time.
bool UntilActive(R r, C c) {
    bool want = c.args[1] == "true";
    if (!want && c.args[1] != "false") return r.Fail("expected true or false");
    double s;
    if (!OptionalSeconds(r, c, 2, s)) return false;
    return r.StepUntil(
        [&] {
            // The object is looked up again on each test, as it may appear or go away while frames
            // run. A missing one satisfies neither true nor false, so the wait goes on.
            GameObject* go = r.FindObject(c.args[0], false);
            return go && go->activeInHierarchy() == want;
        },
        s,
        "\"" + c.args[0] + "\" is not " + (want ? "active" : "inactive") + " after " +
            std::to_string(int(s)) + " s");
}

bool ExpectNoObject(R r, C c) {
    GameObject* go = r.FindObject(c.args[0], false);
    return !go || r.Fail(std::string("it exists, ") + (go->activeInHierarchy() ? "active" : "inactive"));
}

bool ExpectText(R r, C c) {
    GameObject* go = r.FindObject(c.args[0], false);
    if (!go) return r.Fail("no object \"" + c.args[0] + "\"");
    Text* t = go->GetComponentInChildren<Text>(true);
    if (!t) return r.Fail("no text element under \"" + c.args[0] + "\"");
    return t->text == c.args[1] || r.Fail("text is \"" + t->text + "\"");
}

// Some image in the object or under it shows the sprite of that resource path.
bool ExpectSprite(R r, C c) {
    GameObject* go = r.FindObject(c.args[0], false);
    if (!go) return r.Fail("no object \"" + c.args[0] + "\"");
    std::vector<Image*> images;
    go->GetComponentsInChildren<Image>(images, true);
    std::string shown;
    for (Image* image : images) {
        const std::string path = image->sprite ? image->sprite->path : "";
        if (path == c.args[1]) return true;
        // Collected for the failure message; an image without a sprite shows up as an empty pair
        // of quotes.
        shown += (shown.empty() ? "" : ", ") + ("\"" + path + "\"");
    }
    return r.Fail("sprites shown: " + (shown.empty() ? std::string("none") : shown));
}

bool ExpectSetting(R r, C c) {
    auto* s = Services::settings;
    if (!s) return r.Fail("no settings store");
    const std::string& key = c.args[0];
    // Expecting none is how a script states that a key is absent.
    if (!s->HasKey(key)) return c.args[1] == "none" || r.Fail("\"" + key + "\" is not set");
    // A default that real text is unlikely to equal. Getting it back is taken to mean that the
    // value is not text, so the key is then read as an integer and compared in decimal form.
    const std::string absent = "\x01";
    std::string text = s->GetString(key, absent);
    if (text != absent) return text == c.args[1] || r.Fail("\"" + key + "\" is \"" + text + "\"");
    int32_t v = s->GetInt(key, 0);
    return std::to_string(v) == c.args[1] || r.Fail("\"" + key + "\" is " + std::to_string(v));
}

bool SetSetting(R r, C c) {
    auto* s = Services::settings;
    if (!s) return r.Fail("no settings store");
    if (c.args[1] == "int") {
        int v;
        if (!r.Integer(c, 2, v, INT32_MIN, INT32_MAX)) return false;
        s->SetInt(c.args[0], v);
    } else if (c.args[1] == "text") {
        s->SetString(c.args[0], c.args[2]);
    } else {
        return r.Fail("type must be int or text");
    }
    return true;
}

bool LoadSceneCmd(R r, C c) {
    r.engine().scenes().LoadScene(c.args[0]);
    return r.Step();
}

bool PauseCmd(R r, C c) {
    // Serves both pause and resume; the command word picks the state.
    r.engine().SetPaused(c.name == "pause");
    return r.Step();
}

bool ScreenshotCmd(R r, C c) {
    if (!r.screenshot) {
        // Passing with a warning lets the same script run without a renderer.
        Log::Warning("screenshot {0}: rendering is not available in this build", c.args[0]);
        return true;
    }
    std::string dir = r.screenshotDir.empty() ? "." : r.screenshotDir;
    std::string path = dir + "/" + c.args[0] + ".png";
    return r.screenshot(path) || r.Fail("could not write " + path);
}

bool StepCmd(R r, C c) {
    r.BeginStep(c.args[0], c.args[1]);
    return true;
}

bool QuitCmd(R r, C) {
    // The frame after Quit lets the runner notice that the app has ended. The result is false
    // either way: with quit() set and no failure text Run returns 0, otherwise it reports this
    // command as failed.
    if (Services::device) Services::device->Quit();
    r.Step();
    return false;
}

}  // namespace

void StandardScriptCommands::Install(ScriptRunner& r) {
    r.AddCommand("wait", 1, 1, WaitCmd);
    r.AddCommand("frames", 1, 1, FramesCmd);
    r.AddCommand("until-log", 1, 2, UntilLog);
    r.AddCommand("until-scene", 1, 2, UntilScene);
    r.AddCommand("expect-log", 1, 1, ExpectLog);
    r.AddCommand("expect-no-log", 1, 1, ExpectNoLog);
    r.AddCommand("mark", 0, 0, MarkCmd);
    r.AddCommand("expect-scene", 1, 1, ExpectScene);
    r.AddCommand("expect-active", 2, 2, ExpectActive);
    r.AddCommand("until-active", 2, 3, UntilActive);
    r.AddCommand("expect-no-object", 1, 1, ExpectNoObject);
    r.AddCommand("expect-text", 2, 2, ExpectText);
    r.AddCommand("expect-sprite", 2, 2, ExpectSprite);
    r.AddCommand("expect-setting", 2, 2, ExpectSetting);
    r.AddCommand("set-setting", 3, 3, SetSetting);
    r.AddCommand("load-scene", 1, 1, LoadSceneCmd);
    r.AddCommand("pause", 0, 0, PauseCmd);
    r.AddCommand("resume", 0, 0, PauseCmd);
    r.AddCommand("screenshot", 1, 1, ScreenshotCmd);
    r.AddCommand("step", 2, 2, StepCmd);
    r.AddCommand("quit", 0, 0, QuitCmd);
}

}  // namespace wl
