#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/anim/ClipBinding.h"
#include "platform/engine/core/Component.h"

namespace wl {

struct AnimatorStateInfo {
    std::string name;          // empty before the first state
    float normalizedTime = 0;  // passes played: the integer part counts the loops done
    float length = 0;          // seconds per pass
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

// Plays an AnimatorController on its object: parameters by name, a current state whose clip
// writes the transforms, activity and material properties of the objects below, transitions
// taken in the engine's animator step (one change of state per frame at most), and clip events
// that call operations by name on the components of this object.
//
// The frame a state begins, it stands at its start (its events at that time fire); it advances
// from the next frame on. Parameters and Play take effect in the next animator step. An animator
// starts with the other components of its object and advances only while active and enabled.
class Animator : public Component {
    WL_COMPONENT(Animator, Component)
public:
    float speed = 1;

    // A new controller starts over: parameters at their defaults, the default state next, the
    // curves bound again. An invalid one is reported and the animator stands still.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // An unknown name, or one of another type, warns and changes nothing (reads give 0).
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name);
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool HasParameter(const std::string& name) const;

    // Goes to the state in the next step; Play(name) keeps a state that already plays, with a
    // normalized time it starts the state there. An unknown state warns.
    void Play(const std::string& state);
    void Play(const std::string& state, float normalizedTime);

    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    // Finds the animated objects again (after the tree below changed).
    void Rebind();

    // The engine's animator step for this animator.
    void Advance(float dt);

    void Start() override;
    static void Register(class Registry& r);

private:
    // Takes up a changed controller; false while there is none to play.
    bool Sync();
    // The parameter of that name and type, or -1 after a warning.
    int Parameter(const std::string& name, AnimatorParameter::Type type, const char* op);
    int StateFor(const std::string& state);
    void Enter(int state, double normalizedTime);
    void Fire(const std::vector<const AnimationEvent*>& events);
    void Dispatch(const AnimationEvent& e, const AnimationClip& clip);
    void Sample();

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<const AnimatorController> bound_;  // what the state below belongs to
    bool valid_ = false;
    std::vector<int> values_;
    int state_ = -1;
    double time_ = 0;  // seconds since the state began, scaled by the speeds
    double length_ = 1;
    bool loop_ = false;
    struct PendingPlay {
        int state;
        std::optional<float> normalizedTime;
    };
    std::optional<PendingPlay> pendingPlay_;
    std::vector<std::unique_ptr<ClipBinding>> bindings_;  // per state, bound on first use
    std::set<std::pair<const AnimationClip*, std::string>> reportedMissing_;
};

}  // namespace wl
