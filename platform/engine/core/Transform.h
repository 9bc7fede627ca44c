#pragma once
#include <glm/mat4x4.hpp>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/MathTypes.h"

namespace wl {

// Position, rotation and scale relative to the parent object, in the engine's left-handed
// frame: x right, y up, z forward. Euler angles are degrees, applied z, then x, then y (so
// yaw about y is the outermost turn); read back they lie in [0, 360).
class Transform : public Component {
    WL_COMPONENT(Transform, Component)
public:
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};

    Transform* parent() const;
    // Moves this object under parent (null: to the scene's roots). With worldPositionStays the
    // object keeps its world position, rotation and (as far as a scale can) size; else its
    // local values stay and it moves with its new parent. False, and nothing changes, when
    // parent is this object or below it, or in another scene.
    bool SetParent(Transform* parent, bool worldPositionStays = true);

    Vector3 position() const;
    void set_position(Vector3 world);
    Quaternion rotation() const;
    void set_rotation(Quaternion world);
    Vector3 eulerAngles() const { return ToEuler(rotation()); }
    void set_eulerAngles(Vector3 degrees) { set_rotation(Euler(degrees.x, degrees.y, degrees.z)); }
    Vector3 localEulerAngles() const { return ToEuler(localRotation); }
    void set_localEulerAngles(Vector3 d) { localRotation = Euler(d.x, d.y, d.z); }
    Vector3 lossyScale() const;

    // Unit axes of this object in world space.
    Vector3 forward() const;
    Vector3 up() const;
    Vector3 right() const;
    // Turns the object so that forward points at the target, its up as close to worldUp as
    // that allows. Nothing happens when the target is where the object is.
    void LookAt(Vector3 worldTarget, Vector3 worldUp = {0, 1, 0});
    // Turns by Euler degrees about the object's own axes.
    void Rotate(Vector3 eulerDegrees);

    // Maps a point from this transform's space to world space, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Directions: rotation only, no scale or position.
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 InverseTransformDirection(Vector3 world) const;
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;

    static Vector3 Rotate(Quaternion q, Vector3 v);
    static Quaternion Multiply(Quaternion a, Quaternion b);
    static Quaternion Inverse(Quaternion q);
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    // The Euler degrees of a rotation, each in [0, 360); at a straight up or down pitch the
    // roll (z) is 0 and the yaw takes the whole turn.
    static Vector3 ToEuler(Quaternion q);
    static Quaternion LookRotation(Vector3 forward, Vector3 up);
    static Quaternion AngleAxis(float degrees, Vector3 axis);

    static void Register(class Registry& r);
};

}  // namespace wl
