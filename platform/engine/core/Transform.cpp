/*
 * Computes an object's world placement from three stored local values by walking the parent chain
 * on each call; no world value is cached. Getters recurse up to the root, so their cost grows with
 * depth and a change to an ancestor shows at once. Setters go the other way: they bring the world
 * value into the parent's space and store it locally. The static quaternion helpers carry the
 * maths, and SetParent combines both directions to hold an object still while its parent changes.
 */
#include "platform/engine/core/Transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/GlmMath.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Scene.h"

namespace wl {

// Null both for a root object and for a transform without a game object, so callers treat either
// as the top of the chain.
Transform* Transform::parent() const {
    auto* go = gameObject();
    return go && go->parent() ? go->parent()->transform() : nullptr;
}

// Expects a unit quaternion: the expansion does not divide by the squared length, so a q of length
// 2 would also scale v by 4.
Vector3 Transform::Rotate(Quaternion q, Vector3 v) {
    // v' = q v q^-1, expanded.
    Vector3 u{q.x, q.y, q.z};
    float s = q.w;
    auto dot = [](Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    auto cross = [](Vector3 a, Vector3 b) {
        return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    return u * (2.f * dot(u, v)) + v * (s * s - dot(u, u)) + cross(u, v) * (2.f * s);
}

// The product turns by b first, then by a. Order matters, which is why a parent's rotation goes on
// the left of a child's.
Quaternion Transform::Multiply(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Dividing by the squared length makes this a true inverse even when q is not unit length; a zero
// quaternion has none and gives the default value.
Quaternion Transform::Inverse(Quaternion q) {
    float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (n <= 0) return {};
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Transform::Euler(float xDeg, float yDeg, float zDeg) {
    // Degrees to half radians, since a quaternion holds half angles: a yaw of 90 gives sy = cy =
    // sin 45° ≈ 0.707.
    const float d = 3.14159265358979f / 360.f;
    float cx = std::cos(xDeg * d), sx = std::sin(xDeg * d);
    float cy = std::cos(yDeg * d), sy = std::sin(yDeg * d);
    float cz = std::cos(zDeg * d), sz = std::sin(zDeg * d);
    // Applied z, then x, then y.
    Quaternion qx{sx, 0, 0, cx}, qy{0, sy, 0, cy}, qz{0, 0, sz, cz};
    return Multiply(Multiply(qy, qx), qz);
}

Quaternion Transform::LookRotation(Vector3 f, Vector3 up) {
    float len = f.Magnitude();
    if (len <= 1e-6f) return {};
    f = f * (1.f / len);
    auto cross = [](Vector3 a, Vector3 b) {
        return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    // Right is up × forward in this frame: (0,1,0) × (0,0,1) = (1,0,0).
    Vector3 r = cross(up, f);
    float rl = r.Magnitude();
    // When up is parallel to f the cross product vanishes. For f and up both (0,1,0), x stands in
    // as right and u becomes (0,0,-1).
    if (rl <= 1e-6f) r = {1, 0, 0};
    else r = r * (1.f / rl);
    // Recomputed from f and r, so the three axes are perpendicular even when the given up was
    // tilted towards f.
    Vector3 u = cross(f, r);
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    // The axes are the columns of a rotation matrix. Each branch first derives the quaternion
    // component that is large enough to divide by, as s is four times that component. Looking
    // along (0,0,-1) with y up gives a diagonal of -1, 1, -1 and tr = -1, so the m11 branch runs
    // with s = 4 and yields (0,1,0,0), a half turn about y.
    float tr = m00 + m11 + m22;
    Quaternion q;
    if (tr > 0) {
        float s = std::sqrt(tr + 1.f) * 2.f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q;
}

Quaternion Transform::rotation() const {
    auto* p = parent();
    return p ? Multiply(p->rotation(), localRotation) : localRotation;
}

void Transform::set_rotation(Quaternion world) {
    auto* p = parent();
    // Cancels the parent's rotation on the left, so that rotation() multiplies it back and returns
    // world.
    localRotation = p ? Multiply(Inverse(p->rotation()), world) : world;
}

// Multiplies the scales axis by axis and ignores rotations, so under a rotated child of an
// unevenly scaled parent it is only an approximation.
Vector3 Transform::lossyScale() const {
    auto* p = parent();
    if (!p) return localScale;
    Vector3 s = p->lossyScale();
    return {s.x * localScale.x, s.y * localScale.y, s.z * localScale.z};
}

// Scale, then rotate, then translate, and then the same in each ancestor. InverseTransformPoint
// and localToWorldMatrix depend on this order.
Vector3 Transform::TransformPoint(Vector3 v) const {
    Vector3 scaled{v.x * localScale.x, v.y * localScale.y, v.z * localScale.z};
    Vector3 local = Rotate(localRotation, scaled) + localPosition;
    auto* p = parent();
    return p ? p->TransformPoint(local) : local;
}

// Undoes the ancestors first, from the root down, then this level's translation, rotation and
// scale in reverse order.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    auto* p = parent();
    Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vector3 v = Rotate(Inverse(localRotation), inParent - localPosition);
    // An axis scaled to zero has lost its coordinate, so it maps back to 0 instead of dividing by
    // zero.
    auto safe = [](float a, float s) { return s != 0 ? a / s : 0.f; };
    return {safe(v.x, localScale.x), safe(v.y, localScale.y), safe(v.z, localScale.z)};
}

// localPosition is already in the parent's space, so the parent maps it; this object's own
// rotation and scale play no part.
Vector3 Transform::position() const {
    auto* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::set_position(Vector3 world) {
    auto* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

Vector3 Transform::forward() const { return Rotate(rotation(), {0, 0, 1}); }
Vector3 Transform::up() const { return Rotate(rotation(), {0, 1, 0}); }
Vector3 Transform::right() const { return Rotate(rotation(), {1, 0, 0}); }

Vector3 Transform::TransformDirection(Vector3 local) const { return Rotate(rotation(), local); }

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
    return Rotate(Inverse(rotation()), world);
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 f = target - position();
    if (f.Magnitude() <= 1e-6f) return;
    set_rotation(LookRotation(f, worldUp));
}

// Multiplying on the right turns about the object's own axes; on the left it would turn about the
// parent's.
void Transform::Rotate(Vector3 e) { localRotation = Multiply(localRotation, Euler(e.x, e.y, e.z)); }

Quaternion Transform::AngleAxis(float degrees, Vector3 axis) {
    float len = axis.Magnitude();
    if (len <= 1e-6f) return {};
    float half = degrees * 3.14159265358979f / 360.f;
    // Dividing by len lets callers pass an axis of other than unit length: 90 degrees about
    // (0,2,0) gives y = 0.707 / 2 * 2 = 0.707.
    Vector3 a = axis * (std::sin(half) / len);
    return {a.x, a.y, a.z, std::cos(half)};
}

Vector3 Transform::ToEuler(Quaternion q) {
    // Columns of the rotation matrix R = Ry · Rx · Rz.
    Vector3 r = Rotate(q, {1, 0, 0}), u = Rotate(q, {0, 1, 0}), f = Rotate(q, {0, 0, 1});
    const float toDeg = 180.f / 3.14159265358979f;
    float x, y, z;
    // atan2 keeps the pitch exact near straight up or down, where asin loses it.
    const float horizontal = std::sqrt(f.x * f.x + f.z * f.z);
    // f.y is -sin(x) and horizontal is cos(x), never negative, so the pitch lies within ±90
    // degrees. A pitch of 120 reads back as 60, with yaw and roll each turned by 180.
    x = std::atan2(-f.y, horizontal);
    if (horizontal > 1e-5f) {
        // f.x and f.z share the factor cos(x), as do r.y and u.y; it cancels inside atan2 while it
        // is above zero.
        y = std::atan2(f.x, f.z);
        z = std::atan2(r.y, u.y);
    } else {  // straight up or down: yaw and roll turn about the same axis
        y = std::atan2(-r.z, r.x);
        z = 0;
    }
    // Brings -30 to 330, and turns values within 1e-4 of 360 into 0, so rounding noise around zero
    // does not read as a full turn.
    auto wrap = [](float d) {
        d = std::fmod(d, 360.f);
        if (d < 0) d += 360.f;
        return d >= 360.f - 1e-4f ? 0.f : d;
    };
    return {wrap(x * toDeg), wrap(y * toDeg), wrap(z * toDeg)};
}

glm::mat4 Transform::localToWorldMatrix() const {
    // Matrices apply right to left, so this scales, rotates and then translates, as TransformPoint
    // does.
    glm::mat4 local = glm::translate(glm::mat4(1), GlmMath::ToGlm(localPosition)) *
                      glm::mat4_cast(GlmMath::ToGlm(localRotation)) *
                      glm::scale(glm::mat4(1), GlmMath::ToGlm(localScale));
    auto* p = parent();
    return p ? p->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

bool Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    if (!go || (newParent && !target)) return false;
    // Already there, which includes a root object asked to become a root.
    if (target == go->parent()) return true;
    // The walk starts at target itself, so it rejects both the object and its descendants; a cycle
    // would make the recursive getters run forever.
    for (GameObject* a = target; a; a = a->parent())
        if (a == go) return false;  // under itself
    // Read before the move: afterwards parent() is the new parent and these would give different
    // values.
    Vector3 pos = position(), scale = lossyScale();
    Quaternion rot = rotation();
    Scene* scene = go->scene();
    if (scene) {
        if (!scene->Reparent(go, target)) return false;
    } else {
        // Objects being built belong to no scene yet: they move between parents only.
        if (!target || !go->parent() || target->scene()) return false;
        // DetachChild's result goes straight to AddChild, handing the object from the old parent
        // to the new one.
        target->AddChild(go->parent()->DetachChild(go));
    }
    if (!worldPositionStays) return true;
    set_position(pos);
    set_rotation(rot);
    if (auto* p = parent()) {
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. Where the parent's
        // scale is 0 no local value can restore it, so the world scale is kept as it is.
        Vector3 ps = p->lossyScale();
        auto safe = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale = {safe(scale.x, ps.x), safe(scale.y, ps.y), safe(scale.z, ps.z)};
    } else {
        localScale = scale;
    }
    return true;
}

// Registers only the local values, since every world value is derived from them.
void Transform::Register(Registry& r) {
    r.Class<Transform>()
        .Field("localPosition", &Transform::localPosition)
        .Field("localRotation", &Transform::localRotation)
        .Field("localScale", &Transform::localScale);
}

}  // namespace wl
