/*
 * Passes the component's enabled state to the layer and turns the layer's polled answers into
 * operations a routine can await. CheckAvailability and Install start the work, then PollUntil
 * retests a condition through the main-thread tasks until it can finish the operation.
 */
#include "platform/services/ar/ArSession.h"

#include <functional>
#include <memory>

#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/Registry.h"
#include "platform/services/Services.h"
#include "platform/services/ar/ArLayer.h"

namespace wl {

namespace {

// Looks again once a frame, through the main-thread tasks, until the layer's answer is in.
void PollUntil(const AsyncOperationPtr& op, std::function<bool()> done) {
    // Tested before anything is posted, so an answer already in finishes the operation at once.
    if (done()) {
        op->Finish();
        return;
    }
    // The task shares ownership of op, so polling goes on even if the caller drops it.
    EngineCore::Current().tasks().Post([op, done = std::move(done)]() mutable {
        PollUntil(op, std::move(done));
    });
}

AsyncOperationPtr FinishedOperation() {
    auto op = std::make_shared<AsyncOperation>();
    op->Finish();
    return op;
}

}  // namespace

void ArSession::OnEnable() {
    if (Services::arLayer) Services::arLayer->SetSessionEnabled(true);
}

void ArSession::OnDisable() {
    if (Services::arLayer) Services::arLayer->SetSessionEnabled(false);
}

ArSessionState ArSession::state() {
    return Services::arLayer ? Services::arLayer->state() : ArSessionState::Unsupported;
}

AsyncOperationPtr ArSession::CheckAvailability() {
    ArLayer* layer = Services::arLayer;
    if (!layer) return FinishedOperation();
    layer->BeginAvailabilityCheck();
    auto op = std::make_shared<AsyncOperation>();
    // Looks the layer up afresh each time, so unsetting it ends the wait.
    PollUntil(op, [] { return !Services::arLayer || !Services::arLayer->availabilityChecking(); });
    return op;
}

AsyncOperationPtr ArSession::Install() {
    ArLayer* layer = Services::arLayer;
    if (!layer || layer->state() != ArSessionState::NeedsInstall) return FinishedOperation();
    layer->BeginInstall();
    auto op = std::make_shared<AsyncOperation>();
    PollUntil(op, [] {
        // Leaving Installing in any direction ends the wait, a declined install included.
        // BeginInstall must therefore have entered Installing when it returns.
        return !Services::arLayer || Services::arLayer->state() != ArSessionState::Installing;
    });
    return op;
}

std::string ArSession::LayerName() {
    return Services::arLayer ? Services::arLayer->Name() : std::string();
}

std::string ArSession::ServiceName() {
    return Services::arLayer ? Services::arLayer->ServiceName() : std::string();
}

void ArSession::Register(Registry& r) { r.Class<ArSession>(); }

}  // namespace wl
