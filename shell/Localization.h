#pragma once
#include <memory>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Sprite.h"

namespace wl {

// Picks one of two pictures by the device's system language: 0 for Chinese, 1 otherwise.
class Localization : public Component {
    WL_COMPONENT(Localization, Component)
public:
    std::vector<std::shared_ptr<Sprite>> sprites;

    void Start() override;

    static void Register(class Registry& r);
};

}  // namespace wl
