#include "platform/engine/world/ColorGrading.h"

#include <string_view>

#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Resources.h"

namespace wl {

TextureRef ColorGrading::lut() const {
    if (lookupTexture != resolvedPath_) {
        resolvedPath_ = lookupTexture;
        static constexpr std::string_view kExtensions[] = {".png", ".jpg", ".jpeg"};
        std::string file = lookupTexture.empty() ? "" : Resources::Locate(lookupTexture, kExtensions);
        // The picture's identity lives as long as this reference to it.
        resolved_ = file.empty() ? TextureRef{}
                                 : TextureRef::File(file, std::make_shared<const std::string>(file));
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
