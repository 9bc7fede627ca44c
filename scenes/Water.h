#pragma once
#include <memory>
#include <vector>

#include "platform/engine/core/Component.h"

namespace wl {

class Material;
class Registry;
class Sprite;

// A flip-book surface: 25 times a second the object's own material shows the next picture of
// `texs`, from the second one on (the first step comes at once).
class Water : public Component {
    WL_COMPONENT(Water, Component)
public:
    static constexpr float kInterval = 0.04f;

    std::vector<std::shared_ptr<Sprite>> texs;
    int index = 0;
    Material* material = nullptr;  // the renderer's own copy, taken at start

    void Start() override;
    void Advance();
    static void Register(Registry& r);
};

}  // namespace wl
