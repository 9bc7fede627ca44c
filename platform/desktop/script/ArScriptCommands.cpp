/*
 * Registers the script commands that drive a simulated AR device: its camera picture, its planes,
 * a tap on a plane and the answers it gives. A shared wrapper looks up the simulation at each run
 * and passes it to the command's handler. Handlers change the simulation or the finger state, and
 * return the result of r.Fail when something is refused.
 */
#include "platform/desktop/script/ArScriptCommands.h"

#include "platform/desktop/ar/ArSimulation.h"
#include "platform/desktop/script/ScriptRunner.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/input/Input.h"

namespace wl {
namespace {

using C = const ScriptCommand&;
using R = ScriptRunner&;

constexpr double kMetres = ArProfile::kMaxMetres;

bool ArCameraCmd(R r, C c, ArSimulation& ar) {
    std::string error;
    auto source = CameraSource::FromPath(c.args[0], error);
    if (!source || !ar.camera().SetSource(*source, error)) return r.Fail(error);
    return true;
}

// Reads arguments i and i + 1, both at least 0.01, so a plane never gets a zero or negative side
// from a script. The output is written only when both pass.
bool ArSize(R r, C c, size_t i, Vector2& out) {
    double x, z;
    if (!r.Number(c, i, x, 0.01, kMetres) || !r.Number(c, i + 1, z, 0.01, kMetres)) return false;
    out = {static_cast<float>(x), static_cast<float>(z)};
    return true;
}

bool ArPlaneCmd(R r, C c, ArSimulation& ar) {
    const std::string& verb = c.args[0];
    const size_t n = c.args.size();
    std::string error;
    if (verb == "add") {
        // The count includes the verb: seven for the ID, three coordinates and two sizes, eight
        // with the delay, which otherwise stays 0.
        if (n != 7 && n != 8) return r.Fail("plane add ID X Y Z SIZE_X SIZE_Z [SECONDS]");
        SimulatedPlane p;
        p.id = c.args[1];
        double x, y, z, after = 0;
        if (!r.Number(c, 2, x, -kMetres, kMetres) || !r.Number(c, 3, y, -kMetres, kMetres) ||
            !r.Number(c, 4, z, -kMetres, kMetres) || !ArSize(r, c, 5, p.size) ||
            (n == 8 && !r.Number(c, 7, after, 0, ArProfile::kMaxSeconds)))
            return false;
        p.center = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
        p.grownSize = p.size;
        return ar.world().AddPlane(p, after, ar.now(), error) || r.Fail(error);
    }
    if (verb == "grow") {
        if (n != 4) return r.Fail("plane grow ID SIZE_X SIZE_Z");
        Vector2 size;
        // When ArSize refuses, its false is returned directly; only an error from GrowPlane goes
        // to Fail.
        return ArSize(r, c, 2, size) && (ar.world().GrowPlane(c.args[1], size, error) || r.Fail(error));
    }
    if (verb == "remove") {
        if (n != 2) return r.Fail("plane remove ID");
        return ar.world().RemovePlane(c.args[1], error) || r.Fail(error);
    }
    return r.Fail("plane takes add, grow or remove, not \"" + verb + "\"");
}

bool ArTapPlaneCmd(R r, C c, ArSimulation& ar) {
    const SimulatedPlane* plane = ar.world().FindPlane(c.args[0]);
    if (!plane) return r.Fail("no plane \"" + c.args[0] + "\"");
    const int w = Screen::width(), h = Screen::height();
    auto p = ar.world().camera().ScreenPoint(plane->center, w, h);
    // Points on the edge still count: with w 1080, x 1080 passes and 1080.5 is refused.
    if (!p || p->x < 0 || p->y < 0 || p->x > static_cast<float>(w) || p->y > static_cast<float>(h))
        return r.Fail("the centre of plane \"" + c.args[0] + "\" is not in the camera's view");
    Input::SetFinger(0, *p, true);
    // The step between down and up lets the engine see the press before the finger lifts.
    if (!r.Step()) return false;
    Input::SetFinger(0, *p, false);
    return r.Step();
}

bool ArOutcomeCmd(R r, C c, ArSimulation& ar) {
    std::vector<std::string> answers(c.args.begin() + 1, c.args.end());
    std::string error;
    return ar.outcomes().Set(c.args[0], answers, error) || r.Fail(error);
}

}  // namespace

void ArScriptCommands::Install(ScriptRunner& runner, Target ar) {
    using Fn = bool (*)(R, C, ArSimulation&);
    // The target and handler are copied into each command, since they are needed after Install
    // returns; the runner reference is used only during Install.
    auto add = [&runner, ar](const char* name, int minArgs, int maxArgs, Fn fn) {
        runner.AddCommand(name, minArgs, maxArgs, [ar, fn](R r, C c) {
            ArSimulation* sim = ar ? ar() : nullptr;
            if (!sim) return r.Fail("no simulated AR device");
            return fn(r, c, *sim);
        });
    };
    add("camera", 1, 1, ArCameraCmd);
    // These limits span the shortest form, remove with an ID, and the longest, add with a delay;
    // ArPlaneCmd checks the exact count for each verb.
    add("plane", 2, 8, ArPlaneCmd);
    add("tap-plane", 1, 1, ArTapPlaneCmd);
    add("ar", 2, 32, ArOutcomeCmd);
}

}  // namespace wl
