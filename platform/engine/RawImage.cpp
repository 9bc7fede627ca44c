/*
 * Registers the raw image class with its Graphic base and texture field.
 */
#include "platform/engine/RawImage.h"

#include "platform/engine/Registry.h"

namespace wl {

void RawImage::Register(Registry& r) {
    r.Class<RawImage>().Base<Graphic>().Field("texture", &RawImage::texture);
}

}  // namespace wl
