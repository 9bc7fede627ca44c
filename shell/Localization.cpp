/*
 * Start reads the system language, turns it into a picture index and gives that sprite to the
 * Image on the same object; without an Image nothing changes.
 */
#include "shell/Localization.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/ui/Image.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace wl {

void Localization::Start() {
    std::string name = Services::device ? Services::device->SystemLanguage() : std::string();
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    Log::Info("Language: " + name);
    // A substring test, so "ChineseSimplified" also gives 0; the empty name used without a device
    // gives 1.
    size_t index = name.find("chinese") != std::string::npos ? 0 : 1;
    Image* image = GetComponent<Image>();
    if (!image) return;
    if (index < sprites.size()) image->sprite = sprites[index];
    else Log::Warning("Localization on {0}: no picture {1}", this->name(), index);
}

void Localization::Register(Registry& r) {
    r.Class<Localization>().Field("sprites", &Localization::sprites);
}

}  // namespace wl
