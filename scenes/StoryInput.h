#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/MathTypes.h"
#include "platform/engine/core/Object.h"

namespace wl {

class Animator;
class GameObject;

// How the story scripts read the screen: the one finger that counts this frame, what it hits
// in the model, how a hit name meets a target, and the effects every completed step shares
// (the hit object's sound, "Next" on the animators).
class StoryInput {
public:
    // When a tap counts.
    enum class Variant {
        TouchDown,            // the touch's first frame; controls are not filtered
        TouchDownNoControls,  // the same, unless the touch lies over an on-screen control
        Release,              // the frame the finger lifts, at its last position
    };
    enum class Match { Exact, Contains, Any };

    // Exactly one finger is on the screen and this frame is the moment the variant asks for;
    // point is where it is.
    static bool Tap(Variant variant, Vector2& point);
    // The same one finger in its first frame (touch-down), with whether it lies over a control.
    static bool Down(Vector2& point, bool& overControl);
    // The one finger lifting this frame.
    static bool Up(Vector2& point);
    // A touch followed from down to release (swipes, drags, taps decided on release): on its
    // first frame the point is kept in downPoint and down set, unless controls are excluded
    // and it lies over one; true in the frame it lifts after such a down, with its last point.
    static bool Released(bool excludeControls, Vector2& downPoint, bool& down, Vector2& up);

    // The object whose collider the main camera's ray through the point hits first; null when
    // nothing is hit (or there is no main camera).
    static GameObject* Hit(Vector2 point);
    // What this frame's tap (as the variant counts one) hits; null when there is no such tap
    // or it hits nothing.
    static GameObject* TapHit(Variant variant);
    static bool Matches(Match match, std::string_view hitName, std::string_view target);

    // Plays the first sound source under the object, if there is one.
    static void PlaySound(GameObject* go);
    // The first animator under the object (depth first, itself included).
    static Animator* FirstAnimator(GameObject* root);
    // Every animator under the object.
    static std::vector<Handle<Animator>> AllAnimators(GameObject* root);
    static void SetNext(Animator* animator, bool value);
    static void SetNext(const std::vector<Handle<Animator>>& animators, bool value);

    static constexpr const char* kNext = "Next";
};

}  // namespace wl
