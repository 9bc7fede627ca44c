/*
 * Loads files whole as text assets, by resource path or by full path.
 */
#include "platform/engine/core/TextAsset.h"

#include "platform/engine/core/Resources.h"

namespace wl {

std::shared_ptr<TextAsset> TextAsset::LoadResource(const std::string& path) {
    return Resources::Load<TextAsset>(path);
}

std::shared_ptr<TextAsset> TextAsset::FromFile(const std::string& fullPath) {
    auto bytes = Resources::ReadBytes(fullPath);
    // An unreadable file gives null rather than an empty asset.
    if (!bytes) return nullptr;
    auto t = std::make_shared<TextAsset>();
    t->text = std::move(bytes).value();
    t->path = fullPath;
    t->file = fullPath;
    return t;
}

}  // namespace wl
