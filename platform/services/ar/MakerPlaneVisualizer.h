#pragma once
#include <cstdint>

#include "platform/engine/core/Component.h"
#include "platform/services/ar/MakerPlane.h"

namespace wl {

class PlaneVisual;

// The maker engine's plane visualiser: bound to one plane, it follows the plane's outline
// with the PlaneVisual on its object (made when missing) and draws nothing while the plane is
// not tracked.
class MakerPlaneVisualizer : public Component {
    WL_COMPONENT(MakerPlaneVisualizer, Component)
public:
    void Initialize(const MakerPlane& plane);
    const MakerPlane& plane() const { return plane_; }

    void Update() override;

    static void Register(class Registry& r);

private:
    void Refresh();
    MakerPlane plane_;
    uint64_t shown_ = 0;  // the plane revision drawn
};

}  // namespace wl
