#include "platform/engine/core/TextAsset.h"

#include "platform/engine/core/Resources.h"

namespace wl {

std::shared_ptr<TextAsset> TextAsset::LoadResource(const std::string& path) {
    return Resources::Load<TextAsset>(path);
}

std::shared_ptr<TextAsset> TextAsset::FromFile(const std::string& fullPath) {
    auto t = std::make_shared<TextAsset>();
    if (!Resources::ReadBytes(fullPath, t->text)) return nullptr;
    t->path = fullPath;
    t->file = fullPath;
    return t;
}

}  // namespace wl
