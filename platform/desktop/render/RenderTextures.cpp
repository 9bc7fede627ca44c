/*
 * Keeps named pictures and stamps each Set with a new revision, which readers compare with the one
 * they last used.
 */
#include "platform/desktop/render/RenderTextures.h"

namespace wl {

void RenderTextures::Set(const std::string& name, const RgbaImage& image) {
    Entry& e = entries_[name];
    e.image.width = image.width;
    e.image.height = image.height;
    e.image.pixels.assign(image.pixels.begin(), image.pixels.end());  // keeps its capacity
    // One counter serves all names, so a name removed and set again cannot repeat an old revision.
    e.revision = nextRevision_++;
}

const RenderTextures::Entry* RenderTextures::Get(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

void RenderTextures::Remove(const std::string& name) { entries_.erase(name); }

}  // namespace wl
