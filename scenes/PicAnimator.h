#pragma once
#include <memory>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"

namespace wl {

class Image;
class Registry;
class Sprite;

// A flip-book on a screen image: 16 pictures a second, from the first picture at start.
class PicAnimator : public Component {
    WL_COMPONENT(PicAnimator, Component)
public:
    static constexpr float kInterval = 0.0625f;

    std::vector<std::shared_ptr<Sprite>> pics;
    Handle<Image> image;
    int cnt = 0;

    void Start() override;
    void ShowNext();
    static void Register(Registry& r);
};

}  // namespace wl
