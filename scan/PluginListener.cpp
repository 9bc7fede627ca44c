/*
 * Hands work to the controller through posted tasks.
 */
#include "scan/PluginListener.h"

#include <utility>

#include "scan/ScanTarget.h"

namespace wl {

PluginListener::PluginListener(std::string interfaceName, Poster post, TargetLookup target)
    : JavaProxy(std::move(interfaceName)), post_(std::move(post)), target_(std::move(target)) {}

void PluginListener::PostToTarget(std::function<void(ScanTarget&)> fn) {
    if (!post_) return;
    // The lookup is copied into the task, which therefore needs nothing from this listener when it
    // runs.
    post_([lookup = target_, fn = std::move(fn)] {
        if (ScanTarget* t = lookup ? lookup() : nullptr) fn(*t);
    });
}

}  // namespace wl
