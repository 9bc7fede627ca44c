/*
 * Turns script commands into simulated touches and key presses, played out in engine steps. A
 * command checks its arguments, sets finger or key state through Input, and steps the runner so
 * the engine sees that state before the next change. Most commands end by lifting what they
 * pressed and stepping once more; press leaves finger 0 down for a later command to lift. A
 * refused argument or a failed step ends the command with false.
 */
#include "platform/desktop/script/InputScriptCommands.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/script/ColliderTapPoint.h"
#include "platform/desktop/script/ScriptRunner.h"
#include "platform/engine/core/FrameRate.h"
#include "platform/engine/core/NumberText.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/runtime/Engine.h"

namespace wl {
namespace {

using C = const ScriptCommand&;
using R = ScriptRunner&;

constexpr double kPx = ScriptRunner::kMaxPixels;
constexpr double kSeconds = ScriptRunner::kMaxSeconds;

// "OBJECT" (first active object of that name) or "X Y" from argument i on.
bool Point(R r, C c, size_t i, Vector2& out) {
    // Two numbers in a row are taken as coordinates; anything else is an object name, so a lone
    // "3" looks for an object called 3.
    if (c.args.size() >= i + 2 && NumberText::Parse<double>(c.args[i]) &&
        NumberText::Parse<double>(c.args[i + 1])) {
        double x, y;
        if (!r.Number(c, i, x, -kPx, kPx) || !r.Number(c, i + 1, y, -kPx, kPx)) return false;
        out = {float(x), float(y)};
        return true;
    }
    GameObject* go = r.FindObject(c.args[i], true);
    if (!go) return r.Fail("no active object \"" + c.args[i] + "\"");
    auto p = ScriptRunner::ScreenPointOf(go);
    if (!p) return r.Fail("\"" + c.args[i] + "\" has no place on screen");
    out = *p;
    return true;
}

int FramesFor(double seconds) {
    // At 60 frames a second, half a second would give 30 frames; 0 seconds still gives 2, so a
    // movement always has a point between its ends.
    return std::max(2, int(std::lround(seconds * FrameRate::kPerSecond)));
}

bool TapAt(R r, Vector2 p) {
    Input::SetFinger(0, p, true);
    // Down and up need a step each; set together, the release would overwrite the press before the
    // engine saw it.
    if (!r.Step()) return false;
    Input::SetFinger(0, p, false);
    return r.Step();
}

bool Tap(R r, C c) {
    Vector2 p;
    return Point(r, c, 0, p) && TapAt(r, p);
}

// A tap where the main camera sees the named collider.
bool TapCollider(R r, C c) {
    const Scene* scene = r.engine().scene();
    if (!scene) return r.Fail("no scene");
    auto p = ColliderTapPoint::Find(*scene, c.args[0]);
    if (!p) return r.Fail(p.error());
    return TapAt(r, *p);
}

bool PressOrRelease(R r, C c) {
    Vector2 p;
    if (!Point(r, c, 0, p)) return false;
    // Both commands share this handler and differ only by name; a release also moves the finger to
    // the given point as it lifts.
    Input::SetFinger(0, p, c.name == "press");
    return r.Step();
}

// Finger 0 from `from` by `delta` over `seconds`, then lifted.
bool Stroke(R r, Vector2 from, Vector2 delta, double seconds) {
    Input::SetFinger(0, from, true);
    if (!r.Step()) return false;
    int n = FramesFor(seconds);
    // Counting starts at 1 because the start point already had its own step. With n 4 and a delta
    // of 100 the finger goes to 25, 50, 75 and 100, then lifts there, n + 2 steps in all.
    for (int i = 1; i <= n; ++i) {
        Input::SetFinger(0, from + delta * (float(i) / float(n)), true);
        if (!r.Step()) return false;
    }
    Input::SetFinger(0, from + delta, false);
    return r.Step();
}

bool Drag(R r, C c) {
    Vector2 p;
    double dx, dy, s;
    if (!Point(r, c, 0, p)) return false;
    // The command takes exactly four arguments, so the start is a single name and the movement and
    // seconds follow at 1 to 3.
    if (!r.Number(c, 1, dx, -kPx, kPx) || !r.Number(c, 2, dy, -kPx, kPx) ||
        !r.Number(c, 3, s, 0, kSeconds))
        return false;
    return Stroke(r, p, {float(dx), float(dy)}, s);
}

bool Swipe(R r, C c) {
    double x, y, dx, dy, s;
    if (!r.Number(c, 0, x, -kPx, kPx) || !r.Number(c, 1, y, -kPx, kPx) ||
        !r.Number(c, 2, dx, -kPx, kPx) || !r.Number(c, 3, dy, -kPx, kPx) ||
        !r.Number(c, 4, s, 0, kSeconds))
        return false;
    return Stroke(r, {float(x), float(y)}, {float(dx), float(dy)}, s);
}

bool Pinch(R r, C c) {
    double x, y, from, to, s;
    if (!r.Number(c, 0, x, -kPx, kPx) || !r.Number(c, 1, y, -kPx, kPx) ||
        !r.Number(c, 2, from, -kPx, kPx) || !r.Number(c, 3, to, -kPx, kPx) ||
        !r.Number(c, 4, s, 0, kSeconds))
        return false;
    Vector2 mid{float(x), float(y)};
    auto place = [&](double d, bool down) {
        // Each finger sits half the distance from the middle: x 500 and d 200 put them at 400 and
        // 600. A negative distance swaps their sides.
        Input::SetFinger(0, mid - Vector2{float(d / 2), 0}, down);
        Input::SetFinger(1, mid + Vector2{float(d / 2), 0}, down);
    };
    place(from, true);
    if (!r.Step()) return false;
    int n = FramesFor(s);
    for (int i = 1; i <= n; ++i) {
        // The distance changes evenly and ends exactly at its target: from 100 to 300 in 4 frames
        // gives 150, 200, 250 and 300.
        place(from + (to - from) * i / n, true);
        if (!r.Step()) return false;
    }
    place(to, false);
    return r.Step();
}

bool Key(R r, C c) {
    if (c.args[0] != "back") return r.Fail("only the back key exists");
    // The back key is delivered as Escape.
    Input::SetKey(KeyCode::Escape, true);
    if (!r.Step()) return false;
    Input::SetKey(KeyCode::Escape, false);
    return r.Step();
}

bool Hold(R r, C c) {
    if (c.args[0] != "back") return r.Fail("only the back key exists");
    double s;
    // Checked before the key goes down, so a refused duration leaves nothing pressed.
    if (!r.Number(c, 1, s, 0, kSeconds)) return false;
    Input::SetKey(KeyCode::Escape, true);
    // Unlike key, which holds for one step, this keeps Escape down for the whole duration before
    // releasing it.
    if (!r.StepSeconds(s)) return false;
    Input::SetKey(KeyCode::Escape, false);
    return r.Step();
}

}  // namespace

void InputScriptCommands::Install(ScriptRunner& r) {
    // One argument is an object name, two are X and Y; the same holds for press and release.
    r.AddCommand("tap", 1, 2, Tap);
    r.AddCommand("tap-collider", 1, 1, TapCollider);
    r.AddCommand("press", 1, 2, PressOrRelease);
    r.AddCommand("release", 1, 2, PressOrRelease);
    r.AddCommand("drag", 4, 4, Drag);
    r.AddCommand("swipe", 5, 5, Swipe);
    r.AddCommand("pinch", 5, 5, Pinch);
    r.AddCommand("key", 1, 1, Key);
    r.AddCommand("hold", 2, 2, Hold);
}

}  // namespace wl
