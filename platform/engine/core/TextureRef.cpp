#include "platform/engine/core/TextureRef.h"

#include <string_view>

#include "platform/engine/core/Resources.h"

namespace wl {

TextureRef TextureRef::Picture(const std::string& resourcePath) {
    static constexpr std::string_view kExtensions[] = {".png", ".jpg", ".jpeg"};
    std::string file = resourcePath.empty() ? "" : Resources::Locate(resourcePath, kExtensions);
    if (file.empty()) return {};
    // The reference itself carries the identity: the pixels live as long as it does.
    auto owner = std::make_shared<const std::string>(file);
    return File(std::move(file), std::move(owner));
}

}  // namespace wl
