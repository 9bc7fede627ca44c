#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/Object.h"

namespace wl {

class DialogueBase;
class MoiveBase;
class Registry;

// A content root with three views, switched by its own on-screen controls: its menu (`ui`),
// a movie and a 3D model. Closing it raises closeAcion.
class ContentBase : public Component {
    WL_COMPONENT(ContentBase, Component)
public:
    Handle<GameObject> ui;
    Handle<GameObject> moive;
    Handle<GameObject> model;
    Handle<DialogueBase> dialogueBase;
    Handle<MoiveBase> moiveBase;
    Event<> closeAcion;

    void Start() override;

    void OnMoive();
    void OnModel();
    void RefreshUI();
    void OnClose();

    static void Register(Registry& r);

private:
    // Shows one view and hides the other two.
    void ShowOnly(const Handle<GameObject>& view);
};

}  // namespace wl
