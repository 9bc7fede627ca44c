#pragma once
#include <memory>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/TextureRef.h"

namespace wl {

// Lookup-table colour grading of its camera's picture, mixed in by blend: 0 leaves the
// picture as it is, 1 shows it fully graded. The table is a picture under assets/ (a strip of
// lutSize tiles, see WorldDrawList::Grading).
class ColorGrading : public Component {
    WL_COMPONENT(ColorGrading, Component)
public:
    std::string lookupTexture;  // resource path, without extension
    int lutSize = 16;
    float blend = 0;

    // The table as a draw command samples it; empty when the picture is missing.
    TextureRef lut() const;

    static void Register(class Registry& r);

private:
    mutable std::string resolvedPath_;
    mutable TextureRef resolved_;
};

}  // namespace wl
