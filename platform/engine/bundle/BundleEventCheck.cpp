/*
 * Checks that animation events in a built object tree can be received. Check walks the tree from
 * the root down and, for each Animator, goes through the clips of its controller's states. Each
 * event needs at least one component on the Animator's own object with an operation of that name
 * and a fitting argument kind; otherwise a problem is added.
 */
#include "platform/engine/bundle/BundleEventCheck.h"

#include <fmt/format.h>

#include <set>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/core/Registry.h"

namespace wl {

namespace {
// As the registry's call adapts them: numbers into each other, nothing into anything.
bool Takes(Arg::Kind op, Arg::Kind given) {
    if (op == given || op == Arg::Kind::None || given == Arg::Kind::None) return true;
    const bool opNumber = op == Arg::Kind::Int || op == Arg::Kind::Float;
    const bool givenNumber = given == Arg::Kind::Int || given == Arg::Kind::Float;
    return opNumber && givenNumber;
}

void CheckAnimator(const GameObject& go, const Animator& animator,
                   std::vector<std::string>& problems) {
    const auto& controller = animator.controller();
    // An Animator without a controller plays no clips from one, so there is nothing to check.
    if (!controller) return;
    const Registry& reg = Registry::Instance();
    std::set<const AnimationClip*> seen;
    for (const AnimatorState& state : controller->states) {
        // Several states may share a clip. Each is checked once per Animator, so its problems are
        // not repeated for every state.
        if (!state.clip || !seen.insert(state.clip.get()).second) continue;
        for (const AnimationEvent& e : state.clip->events) {
            std::string tried;
            bool received = false;
            for (const auto& c : go.components()) {
                const OperationInfo* op = reg.FindOperation(c->TypeName(), e.function);
                // An operation with the right name but the wrong argument kind does not count. An
                // Int event fits a Float operation, for example.
                if (op && Takes(op->kind, e.arg.kind)) received = true;
                if (!tried.empty()) tried += ", ";
                // Components are listed whether or not they have the operation. The list is never
                // empty in a message, as the Animator is itself one of them.
                tried += c->TypeName();
            }
            if (received) continue;
            problems.push_back("object '" + go.Path() + "': animation event '" + e.function +
                               "' of clip '" + state.clip->name + "' at " +
                               fmt::format("{}", e.time) + " s has no receiver taking " +
                               ArgKindName(e.arg.kind) + " (tried " + tried + ")");
        }
    }
}
}  // namespace

void BundleEventCheck::Check(const GameObject& root, std::vector<std::string>& problems) {
    for (const auto& c : root.components())
        if (const auto* animator = dynamic_cast<const Animator*>(c.get()))
            CheckAnimator(root, *animator, problems);
    // Children are checked against their own components, so an operation on a parent does not
    // satisfy a child's Animator.
    for (const auto& child : root.children()) Check(*child, problems);
}

}  // namespace wl
