#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/engine/ui/UiDrawList.h"

namespace wl {

class Scene;
class TextShaping;

// Builds the interface pass from a scene: canvases by sorting order (equal orders in hierarchy
// order), each element in hierarchy order — images (sprite, colour, fill), raw images and
// text — faded by their canvas groups and clipped by the rectangle masks above them.
// Consecutive elements with the same texture and clip share one command. Text layouts are kept
// between frames until the text or its box changes.
class UiDrawListBuilder {
public:
    // Without a text-shaping service texts are left out.
    explicit UiDrawListBuilder(TextShaping* shaping = nullptr) : shaping_(shaping) {}

    void Build(const Scene* scene, int screenWidth, int screenHeight, UiDrawList& out);

private:
    TextShaping* shaping_;
};

}  // namespace wl
