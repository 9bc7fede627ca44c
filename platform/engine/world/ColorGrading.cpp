/*
 * Turns the lookup table's path into a texture and keeps the result between calls.
 */
#include "platform/engine/world/ColorGrading.h"

#include "platform/engine/core/Registry.h"

namespace wl {

TextureRef ColorGrading::lut() const {
    // A failed lookup is remembered as well, so the picture is sought again just when the path
    // changes.
    if (lookupTexture != resolvedPath_) {
        resolvedPath_ = lookupTexture;
        resolved_ = TextureRef::Picture(lookupTexture);
    }
    return resolved_;
}

void ColorGrading::Register(Registry& r) {
    r.Class<ColorGrading>()
        .Field("lookupTexture", &ColorGrading::lookupTexture)
        .Field("lutSize", &ColorGrading::lutSize)
        .Field("blend", &ColorGrading::blend);
}

}  // namespace wl
