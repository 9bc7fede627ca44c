#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/JavaProxy.h"
#include "scan/OcrResultList.h"

namespace wl {

class ScanTarget;

// What both recognition listeners share: the collected items, the way to the main thread and
// the controller the decision goes to. The plug-in calls a listener on its own threads; the
// listener only collects there and posts the rest.
class PluginListener : public JavaProxy {
public:
    // Runs a task on the main thread later, in posting order (any thread may call).
    using Poster = std::function<void(std::function<void()>)>;
    // The live controller, looked up on the main thread when a task runs (null: none).
    using TargetLookup = std::function<ScanTarget*()>;

    PluginListener(std::string interfaceName, Poster post, TargetLookup target);

    const OcrResultList& results() const { return results_; }

protected:
    // Posts fn to run on the main thread with the controller, if one still lives then.
    void PostToTarget(std::function<void(ScanTarget&)> fn);
    OcrResultList results_;

private:
    Poster post_;
    TargetLookup target_;
};

}  // namespace wl
