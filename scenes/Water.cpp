/*
 * Cycles through texs on a repeating timer. Start resets the index, takes the material and starts
 * the timer; each Advance then moves the index and sets the main texture.
 */
#include "scenes/Water.h"

#include "platform/engine/core/Registry.h"
#include "platform/engine/core/TextureRef.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/world/Material.h"
#include "platform/engine/world/MeshRenderer.h"

namespace wl {

void Water::Start() {
    index = 0;
    if (auto* r = GetComponent<MeshRenderer>()) material = r->material();
    InvokeRepeating("Advance", 0, kInterval);
}

void Water::Advance() {
    if (texs.empty()) return;
    // The index moves before it is used and wraps at the end: three pictures show as 1, 2, 0, 1.
    if (++index >= static_cast<int>(texs.size()) || index < 0) index = 0;
    const std::shared_ptr<Sprite>& pic = texs[static_cast<size_t>(index)];
    if (!material || !pic) return;
    material->set_mainTexture(pic->bytes ? TextureRef::Encoded(pic->bytes, pic->path)
                                         : TextureRef::File(pic->file, pic));
}

void Water::Register(Registry& r) {
    r.Class<Water>()
        .Field("texs", &Water::texs)
        .Field("index", &Water::index)
        .Op("Advance", &Water::Advance);
}

}  // namespace wl
