/*
 * Gathers the errors of a build and runs the work put off until its objects exist.
 */
#include "platform/engine/core/SceneContext.h"

#include "platform/engine/core/Log.h"

namespace wl {

void SceneContext::Error(const std::string& what) {
    if (!quiet_) Log::Error("{0}: {1}", source_, what);
    errors_.push_back(what);
}

void SceneContext::RunDeferred() {
    // Deferred work may defer more.
    for (size_t i = 0; i < deferred_.size(); ++i) {
        // Moved out first, since a Defer inside fn may reallocate the vector.
        auto fn = std::move(deferred_[i]);
        fn();
    }
    deferred_.clear();
}

}  // namespace wl
