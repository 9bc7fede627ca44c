/*
 * Moves each picture from the calling thread to the component's worker and reports the outcome to
 * the listener from there. SetBitmap queues a job that takes a scripted answer or else decodes and
 * reads the picture, and Answer turns either into listener calls. Both threads share stopped_,
 * which is checked before the work and again before answering.
 */
#include "platform/desktop/device/RecogniserComponent.h"

#include <utility>

#include "platform/desktop/device/Base64Picture.h"
#include "platform/engine/core/Log.h"

namespace wl {

// The worker is named after the last dotted part of the class name: "a.b.Reader" gives "Reader".
// Without a dot, npos + 1 wraps to 0 and the whole name is used.
RecogniserComponent::RecogniserComponent(std::string className, ScriptedRecognition::Kind kind,
                                         std::shared_ptr<ScriptedRecognition> script)
    : JavaObject(className), kind_(kind), script_(std::move(script)), worker_(ClassName().substr(ClassName().rfind('.') + 1)) {}

RecogniserComponent::~RecogniserComponent() = default;

void RecogniserComponent::SetListener(std::shared_ptr<JavaObject> listener) {
    listener_ = std::move(listener);
}

void RecogniserComponent::SetBitmap(const std::string& base64) {
    if (stopped_) {
        Log::Warning("{0}: SetBitmap after Destroy is ignored", ClassName());
        return;
    }
    // The script's answers go to pictures in the order they were sent.
    std::optional<ScriptedRecognition::Answer> scripted;
    if (script_) scripted = script_->Take(kind_);
    // The job holds the component, so a component dropped meanwhile finishes the picture.
    auto self = std::static_pointer_cast<RecogniserComponent>(shared_from_this());
    // Raised before posting, so InFlight already counts a picture that has not started.
    ++inFlight_;
    // Counted out when the job goes, whether it ran or was dropped with its worker.
    std::shared_ptr<void> ticket(nullptr, [](void*) { --inFlight_; });
    worker_.Post([self, ticket, listener = listener_, base64, scripted = std::move(scripted)] {
        if (self->stopped_) return;
        if (scripted) return self->Answer(listener, scripted->failure, scripted->items);
        RgbaImage picture;
        std::string error;
        std::vector<RecognitionItem> items;
        bool ok = Base64Picture::Decode(base64, picture, error) && self->Read(picture, items, error);
        if (!ok) Log::Warning("{0}: {1}", self->ClassName(), error);
        self->Answer(listener, !ok, items);
    });
}

void RecogniserComponent::Answer(const std::shared_ptr<JavaObject>& listener, bool failed,
                                 const std::vector<RecognitionItem>& items) {
    // Checked again because Stop may come while Read is running.
    if (!listener || stopped_) return;
    if (failed) {
        listener->Call("onResultFailure");
        return;
    }
    Deliver(*listener, items);
    listener->Call("onResultCompleted");
    listener->Call("onResultSuccess");
}

// The flag is set first, so jobs still waiting return early.
void RecogniserComponent::Stop() {
    stopped_ = true;
    listener_.reset();
    auto self = std::static_pointer_cast<RecogniserComponent>(shared_from_this());
    worker_.Post([self] { self->Forget(true); });
}

// Forget is posted rather than called here because Read works on the worker thread.
// shared_from_this needs a shared_ptr owner, so a destructor cannot call this.
void RecogniserComponent::ReleasePicture() {
    auto self = std::static_pointer_cast<RecogniserComponent>(shared_from_this());
    worker_.Post([self] { self->Forget(false); });
}

}  // namespace wl
