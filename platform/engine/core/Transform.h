#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/MathTypes.h"

namespace wl {

// Position, rotation and scale relative to the parent object.
class Transform : public Component {
    WL_COMPONENT(Transform, Component)
public:
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};

    Transform* parent() const;
    Vector3 position() const;
    void set_position(Vector3 world);
    Quaternion rotation() const;
    void set_rotation(Quaternion world);
    Vector3 lossyScale() const;
    // Maps a point from this transform's space to world space.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 forward() const;

    static Vector3 Rotate(Quaternion q, Vector3 v);
    static Quaternion Multiply(Quaternion a, Quaternion b);
    static Quaternion Inverse(Quaternion q);
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion LookRotation(Vector3 forward, Vector3 up);

    static void Register(class Registry& r);
};

}  // namespace wl
