/*
 * Switches a content root between three views, one shown at a time. Start opens the menu, the
 * movie and model operations use the same ShowOnly, and closing just raises an event and leaves
 * the rest to its listeners.
 */
#include "scenes/ContentBase.h"

#include "dialogue/DialogueBase.h"
#include "platform/engine/core/Canvas.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Registry.h"
#include "scenes/MoiveBase.h"

namespace wl {

void ContentBase::Start() { ShowOnly(ui); }

void ContentBase::ShowOnly(const Handle<GameObject>& view) {
    // One pass activates the view that equals the requested handle and deactivates the others. A
    // view whose handle resolves to nothing is skipped.
    for (const Handle<GameObject>* h : {&ui, &moive, &model})
        if (GameObject* go = h->Get()) go->SetActive(*h == view);
}

void ContentBase::OnMoive() { ShowOnly(moive); }

void ContentBase::OnModel() { ShowOnly(model); }

void ContentBase::RefreshUI() {
    // The flag goes on the root canvas found from the movie view; if there is none, nothing
    // changes.
    if (Canvas* canvas = Canvas::RootOf(moive.Get())) canvas->pixelPerfect = true;
}

void ContentBase::OnClose() { closeAcion.Raise(); }

void ContentBase::Register(Registry& r) {
    r.Class<ContentBase>()
        .Field("ui", &ContentBase::ui)
        .Field("moive", &ContentBase::moive)
        .Field("model", &ContentBase::model)
        .Field("dialogueBase", &ContentBase::dialogueBase)
        .Field("moiveBase", &ContentBase::moiveBase)
        .Op("OnMoive", &ContentBase::OnMoive)
        .Op("OnModel", &ContentBase::OnModel)
        .Op("RefreshUI", &ContentBase::RefreshUI)
        .Op("OnClose", &ContentBase::OnClose);
}

}  // namespace wl
