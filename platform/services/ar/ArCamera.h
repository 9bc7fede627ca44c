#pragma once
#include <string>

#include "platform/services/ar/ArPose.h"

namespace wl {

// The device's camera as the running AR back end tracks it: its pose in the AR world, its
// vertical field of view, and the picture it sees.
class ArCamera {
public:
    virtual ~ArCamera() = default;
    virtual ArPose Pose() const = 0;
    virtual float VerticalFieldOfView() const = 0;  // degrees
    // The name of the picture (TextureRef::Named) of what the camera sees, while an AR session
    // shows it; empty otherwise.
    virtual std::string PictureName() const = 0;
};

}  // namespace wl
