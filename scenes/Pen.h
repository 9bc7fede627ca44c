#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"

namespace wl {

class MeshRenderer;
class Registry;

// The pen story's paper: it stays undrawn until the story's movie comes, then the pen's
// drawing plays on it.
class Pen : public Component {
    WL_COMPONENT(Pen, Component)
public:
    Handle<MeshRenderer> paperMeshRenderer;

    void Start() override;
    void ShowMoive();

    static void Register(Registry& r);
};

}  // namespace wl
