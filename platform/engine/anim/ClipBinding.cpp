/*
 * Bind looks up the object, and for material curves the renderer, behind the clip's curves; Apply
 * then samples those curves at one position and writes the results. The targets point into the
 * clip's own curve list, so the clip must stay alive and its curves unmoved until the next Bind.
 */
#include "platform/engine/anim/ClipBinding.h"

#include "platform/engine/anim/CurveSampler.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"

namespace wl {

void ClipBinding::Bind(const AnimationClip& clip, GameObject& root) {
    targets_.clear();
    targets_.reserve(clip.curves.size());
    using P = AnimationCurve::Property;
    for (const AnimationCurve& c : clip.curves) {
        // A curve without keys has no value to write, so it is left out without a warning.
        if (c.times.empty() || c.values.empty()) continue;
        // An empty path means the animated root itself.
        GameObject* go = c.path.empty() ? &root : root.Find(c.path);
        if (!go) {
            Log::Warning("Animator on '{0}': clip '{1}' animates '{2}', which is not under it",
                         root.Path(), clip.name, c.path);
            continue;
        }
        Target t{&c, go, nullptr};
        if (c.property == P::MaterialFloat || c.property == P::MaterialColor) {
            t.renderer = go->GetComponent<MeshRenderer>();
            if (!t.renderer) {
                Log::Warning("Animator on '{0}': clip '{1}' animates material property '{2}' of "
                             "'{3}', which has no MeshRenderer",
                             root.Path(), clip.name, c.materialProperty, go->Path());
                continue;
            }
        }
        targets_.push_back(std::move(t));
    }
}

void ClipBinding::Apply(float position) const {
    using P = AnimationCurve::Property;
    for (const Target& t : targets_) {
        GameObject* go = t.object.Get();
        // Checked on each call, because objects may die between frames, or during this loop when
        // SetActive runs other code.
        if (!go || go->destroyed()) continue;
        const glm::vec4 v = CurveSampler::Sample(*t.curve, position);
        switch (t.curve->property) {
            case P::Position: go->transform()->localPosition = {v.x, v.y, v.z}; break;
            case P::Rotation: go->transform()->localRotation = {v.x, v.y, v.z, v.w}; break;
            case P::Scale: go->transform()->localScale = {v.x, v.y, v.z}; break;
            // The flag is stored as a number, so 1 switches the object on and 0 switches it off.
            case P::Active: go->SetActive(v.x > 0.5f); break;
            case P::MaterialFloat:
            case P::MaterialColor: {
                MeshRenderer* r = t.renderer.Get();
                // The renderer can be gone while its object lives on. This break leaves only the
                // switch, and the remaining targets are still written.
                if (!r || r->destroyed()) break;
                if (t.curve->property == P::MaterialFloat)
                    r->material()->SetFloat(t.curve->materialProperty, v.x);
                else
                    r->material()->SetColor(t.curve->materialProperty, {v.x, v.y, v.z, v.w});
                break;
            }
        }
    }
}

}  // namespace wl
