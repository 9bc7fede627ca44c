#pragma once
#include <memory>
#include <vector>

#include "platform/engine/anim/AnimationClip.h"
#include "platform/engine/core/Result.h"
#include "platform/engine/model/GltfLimits.h"
#include "platform/engine/model/GltfModel.h"
#include "platform/engine/model/TinyGltf.h"

namespace wl {

// glTF animations as clips: one curve per channel on translation, rotation or scale, bound by
// its node's path below the model's root, values in the engine's frame. Times must be finite,
// not negative and rising; LINEAR and STEP keep their keys, CUBICSPLINE is sampled into linear
// keys (kSplineSteps a segment). Morph-target weights, and nodes that are not built, have no
// curve. Keys of all channels together stay inside the limit.
class GltfAnimationReader {
public:
    static constexpr int kSplineSteps = 4;

    static Result<std::vector<std::shared_ptr<const AnimationClip>>> Read(const tinygltf::Model& m,
                                                                          const GltfModel& model,
                                                                          const GltfLimits& limits);

private:
    static Result<AnimationCurve> Curve(const tinygltf::Model& m,
                                        const tinygltf::AnimationSampler& sampler,
                                        AnimationCurve::Property property,
                                        const GltfLimits& limits);
    // Cubic Hermite segments (in-tangent, value, out-tangent per key) as linear keys.
    static void SampleSpline(const std::vector<float>& times, const std::vector<glm::vec4>& keys,
                             bool rotation, AnimationCurve& out);
};

}  // namespace wl
