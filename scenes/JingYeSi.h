#pragma once
#include <memory>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"

namespace wl {

class ColorGrading;
class Registry;
class Tween;

// The poem scene 静夜思 (its content name): no input; the camera's colour grading blends in
// over 5 s while the poem is read, and goes off with the model.
class JingYeSi : public Component {
    WL_COMPONENT_NAMED(JingYeSi, "静夜思", Component)
public:
    static constexpr float kBlendTime = 5;

    Handle<ColorGrading> colorGrading;

    void Start() override;
    void OnDestroy() override;

    static void Register(Registry& r);

private:
    std::shared_ptr<Tween> blend_;
};

}  // namespace wl
