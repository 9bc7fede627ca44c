#pragma once
#include <memory>

#include "platform/engine/core/Event.h"

namespace wl {

// Work that finishes over several frames (scene loads, asset bundles, requests).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    float progress = 0;
    bool isDone = false;
    // Scene loads stop at 0.9 until this is true.
    bool allowSceneActivation = true;
    Event<AsyncOperation*> completed;

    void Finish() {
        progress = 1;
        isDone = true;
        completed.Raise(this);
    }
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace wl
