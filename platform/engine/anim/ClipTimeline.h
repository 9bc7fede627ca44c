#pragma once
#include <vector>

#include "platform/engine/anim/AnimationClip.h"

namespace wl {

// Time on a clip as a state plays it: seconds since the state began (they keep growing past the
// end, and loop back into the clip for a looping state) and which events a step of play crosses.
class ClipTimeline {
public:
    // Passes of a looping clip whose events one step may fire; a step longer than that (a
    // tiny clip under a long frame) fires only the last ones.
    static constexpr int kMaxPasses = 16;

    // The clip's length, or when that is not given its last key or event time.
    static float Duration(const AnimationClip& clip);
    // Where on a clip of that length t seconds of play fall.
    static double Position(double t, double length, bool loop);
    // The events that playing from t0 to t1 crosses, in play order: times in (t0, t1] forward,
    // in [t1, t0) backward; a looping clip holds each event once per pass. Appends to out.
    static void Crossed(const AnimationClip& clip, double length, bool loop, double t0, double t1,
                        std::vector<const AnimationEvent*>& out);
    // The events exactly at the place a state starts from (time 0 when it starts afresh).
    static void At(const AnimationClip& clip, double length, bool loop, double t,
                   std::vector<const AnimationEvent*>& out);
};

}  // namespace wl
