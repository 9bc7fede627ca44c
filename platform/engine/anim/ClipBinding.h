#pragma once
#include <vector>

#include "platform/engine/anim/AnimationClip.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/world/MeshRenderer.h"

namespace wl {

// A clip's curves bound to the objects they name below an animated root, found once, so each
// frame only samples and writes. A curve whose object (or renderer, for material curves) is
// missing is skipped with a warning when binding; objects that die later are skipped quietly.
class ClipBinding {
public:
    void Bind(const AnimationClip& clip, GameObject& root);
    // Writes every bound curve's value at that place on the clip.
    void Apply(float position) const;
    size_t size() const { return targets_.size(); }

private:
    struct Target {
        const AnimationCurve* curve;
        Handle<GameObject> object;
        Handle<MeshRenderer> renderer;  // material curves only
    };
    std::vector<Target> targets_;
};

}  // namespace wl
