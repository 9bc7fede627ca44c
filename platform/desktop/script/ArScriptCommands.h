#pragma once
#include <functional>

namespace wl {

class ScriptRunner;
class ArSimulation;

// Script commands of the simulated AR device:
//   camera FILE                                what the camera sees from now on: a picture
//                                              (.png, .jpg), a video (.mp4, looped) or /dev/videoN
//   plane add ID X Y Z SIZE_X SIZE_Z [SECONDS] a horizontal plane centred at the world point,
//                                              found SECONDS later on the session clock
//   plane grow ID SIZE_X SIZE_Z                the plane's size from now on
//   plane remove ID
//   tap-plane ID                               a tap where the plane's centre is seen
//   ar KEY VALUE [VALUE...]                    the back ends' answers from now on (the keys of
//                                              the profile's "ar" block; several values answer
//                                              successive calls, the last one stays)
// Relative camera files start at the source tree (the project root).
class ArScriptCommands {
public:
    using Target = std::function<ArSimulation*()>;
    // The target is looked up when a command runs, so it may be made after installing.
    static void Install(ScriptRunner& runner, Target ar);
};

}  // namespace wl
