/*
 * Turns each glTF animation into a clip of curves in the engine's frame. Read walks the channels,
 * checks their indices, lets Curve build the keys, then binds the result to the node's path and
 * stretches the clip to the curve's last key. Curve reads times and values through GltfAccessor,
 * converts each key, and either keeps the keys or passes them to SampleSpline. The model must
 * already hold its nodes, since Read looks up their instantiated flag and path. The first failure
 * ends the whole read.
 */
#include "platform/engine/model/GltfAnimationReader.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/engine/model/GltfAccessor.h"
#include "platform/engine/model/GltfAxes.h"

namespace wl {

namespace {

using Property = AnimationCurve::Property;

// A key (or tangent) in the engine's frame: the mirror is linear, so tangents map the same.
glm::vec4 Convert(Property p, const float* v) {
    // Scale has no direction, so mirroring x leaves it as it is. Position and scale put 0 in w so
    // that every property fits the same vec4 key.
    switch (p) {
        case Property::Position:
            return glm::vec4(GltfAxes::Point({v[0], v[1], v[2]}), 0);
        case Property::Rotation:
            return GltfAxes::Rotation({v[0], v[1], v[2], v[3]});
        default:
            return {v[0], v[1], v[2], 0};
    }
}

// The negated comparison also catches a NaN length, which a plain "length <= 1e-6f" would let
// through. On false q is left unchanged, and the caller decides what a zero quaternion means.
bool Normalize(glm::vec4& q) {
    const float length = glm::length(q);
    if (!(length > 1e-6f)) return false;
    q /= length;
    return true;
}

}  // namespace

// keys holds three entries per time: for key k the in-tangent is at 3k, the value at 3k+1 and the
// out-tangent at 3k+2. The caller must have checked that size, because a segment reads as far as
// 3k+4, the next key's value.
void GltfAnimationReader::SampleSpline(const std::vector<float>& times,
                                       const std::vector<glm::vec4>& keys, bool rotation,
                                       AnimationCurve& out) {
    for (size_t k = 0; k < times.size(); ++k) {
        const glm::vec4 value = keys[k * 3 + 1];
        if (k + 1 == times.size()) {
            out.times.push_back(times[k]);
            out.values.push_back(value);
            break;
        }
        // glTF tangents are per second while u runs 0 to 1 over the segment, so both are scaled by
        // the segment's length.
        const float dt = times[k + 1] - times[k];
        const glm::vec4 outTangent = keys[k * 3 + 2] * dt, next = keys[k * 3 + 4],
                        inTangent = keys[k * 3 + 3] * dt;
        // Stops short of u = 1, which is the next segment's u = 0, so no time appears twice. The
        // last key is added on its own above: 3 keys with 4 steps give 2 * 4 + 1 = 9.
        for (int s = 0; s < kSplineSteps; ++s) {
            const float u = static_cast<float>(s) / kSplineSteps, u2 = u * u, u3 = u2 * u;
            const glm::vec4 v = (2 * u3 - 3 * u2 + 1) * value + (u3 - 2 * u2 + u) * outTangent +
                                (-2 * u3 + 3 * u2) * next + (u3 - u2) * inTangent;
            out.times.push_back(times[k] + u * dt);
            out.values.push_back(v);
        }
    }
    // Blending unit quaternions component by component does not give a unit one, so each sample is
    // scaled back. Samples that cancel out to nothing become the identity turn.
    if (rotation)
        for (glm::vec4& q : out.values)
            if (!Normalize(q)) q = glm::vec4(0, 0, 0, 1);
}

Result<AnimationCurve> GltfAnimationReader::Curve(const tinygltf::Model& m,
                                                  const tinygltf::AnimationSampler& sampler,
                                                  Property property, const GltfLimits& limits) {
    auto times = GltfAccessor::Floats(m, sampler.input, TINYGLTF_TYPE_SCALAR, false, limits);
    if (!times) return Failure("times: " + times.error());
    // Times must rise strictly: two equal times would make a segment of zero length.
    for (size_t i = 0; i < times->size(); ++i)
        if ((*times)[i] < 0 || (i > 0 && (*times)[i] <= (*times)[i - 1]))
            return Failure("times: key " + std::to_string(i) + " does not come after the last");
    const bool rotation = property == Property::Rotation;
    const int type = rotation ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3;
    auto values = GltfAccessor::Floats(m, sampler.output, type, rotation, limits);
    if (!values) return Failure("values: " + values.error());
    const size_t n = rotation ? 4 : 3;
    const bool spline = sampler.interpolation == "CUBICSPLINE";
    // Two rotation keys need 2 * 4 = 8 floats, or 24 as a spline. Both the conversion below and
    // the indexing in SampleSpline rest on this match.
    if (values->size() != times->size() * n * (spline ? 3 : 1))
        return Failure("values: not one per key" + std::string(spline ? " (times three)" : ""));
    std::vector<glm::vec4> keys(values->size() / n);
    for (size_t i = 0; i < keys.size(); ++i) keys[i] = Convert(property, &(*values)[i * n]);

    AnimationCurve curve;
    curve.property = property;
    if (spline) {
        SampleSpline(*times, keys, rotation, curve);
        return curve;
    }
    // An empty name counts as LINEAR, glTF's default, and leaves the curve's interpolation as
    // constructed.
    if (sampler.interpolation == "STEP")
        curve.interpolation = AnimationCurve::Interpolation::Step;
    else if (!sampler.interpolation.empty() && sampler.interpolation != "LINEAR")
        return Failure("interpolation '" + sampler.interpolation + "' is not known");
    // Here a zero quaternion comes straight from the file, so it is refused, whereas SampleSpline
    // replaces one with the identity.
    if (rotation)
        for (glm::vec4& q : keys)
            if (!Normalize(q)) return Failure("values: a rotation is no turn (zero quaternion)");
    curve.times = std::move(times).value();
    curve.values = std::move(keys);
    return curve;
}

Result<std::vector<std::shared_ptr<const AnimationClip>>> GltfAnimationReader::Read(
    const tinygltf::Model& m, const GltfModel& model, const GltfLimits& limits) {
    std::vector<std::shared_ptr<const AnimationClip>> out;
    size_t keys = 0;
    for (size_t a = 0; a < m.animations.size(); ++a) {
        const tinygltf::Animation& source = m.animations[a];
        auto clip = std::make_shared<AnimationClip>();
        clip->name = source.name.empty() ? "Animation " + std::to_string(a) : source.name;
        for (size_t c = 0; c < source.channels.size(); ++c) {
            const tinygltf::AnimationChannel& channel = source.channels[c];
            const std::string where =
                "animation " + std::to_string(a) + " channel " + std::to_string(c) + ": ";
            Property property;
            if (channel.target_path == "translation")
                property = Property::Position;
            else if (channel.target_path == "rotation")
                property = Property::Rotation;
            else if (channel.target_path == "scale")
                property = Property::Scale;
            else
                continue;  // morph-target weights, or what an extension animates
            if (channel.target_node >= static_cast<int>(model.nodes.size()))
                return Failure(where + "node " + std::to_string(channel.target_node) +
                               " does not exist");
            // Checked before the skip below, so a bad sampler index fails the file even when the
            // channel's node is absent or not built.
            if (channel.sampler < 0 ||
                static_cast<size_t>(channel.sampler) >= source.samplers.size())
                return Failure(where + "sampler " + std::to_string(channel.sampler) +
                               " does not exist");
            if (channel.target_node < 0 ||
                !model.nodes[static_cast<size_t>(channel.target_node)].instantiated)
                continue;
            auto curve =
                Curve(m, source.samplers[static_cast<size_t>(channel.sampler)], property, limits);
            if (!curve) return Failure(where + curve.error());
            // Counts keys after spline sampling and across all animations, so a 3-key spline adds
            // 9.
            keys += curve->times.size();
            if (keys > limits.maxAnimationKeys)
                return Failure("more than " + std::to_string(limits.maxAnimationKeys) +
                               " animation keys in all");
            curve->path = model.PathOf(channel.target_node);
            clip->length = std::max(clip->length, curve->times.back());
            clip->curves.push_back(std::move(curve).value());
        }
        // A clip is added even when all its channels were skipped, so clip indices stay equal to
        // the file's animation indices.
        out.push_back(std::move(clip));
    }
    return out;
}

}  // namespace wl
