#pragma once
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/services/ar/ArPlaneData.h"

namespace wl {

// A plane the cross-platform layer detected, on the object the plane manager made for it. The
// object sits at the plane's centre, turned so that its +y is the plane's normal; a PlaneVisual
// on the same object draws the plane's outline.
class ArPlane : public Component {
    WL_COMPONENT(ArPlane, Component)
public:
    ArTrackableId trackableId() const { return data_.id; }
    // Extents along the plane's local x (size().x) and local z (size().y), metres.
    Vector2 size() const { return data_.size; }
    Vector3 center() const { return data_.pose.position; }
    Vector3 normal() const;
    ArPlaneAlignment alignment() const { return data_.alignment; }
    // The outline in the plane's own x-z plane.
    const std::vector<Vector2>& boundary() const { return data_.boundary; }
    const ArPlaneData& data() const { return data_; }

    // The layer's newest data: the object moves there and its visual follows.
    void Apply(const ArPlaneData& data);

    static void Register(class Registry& r);

private:
    ArPlaneData data_;
};

}  // namespace wl
