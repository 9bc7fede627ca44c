/*
 * Counts the animation events it receives and logs each one under the object's label.
 */
#include "scenes/DemoEventLog.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"

namespace wl {

void DemoEventLog::Log(const std::string& what) {
    ++heard;
    // The wl:: prefix is needed because a bare Log here means this method.
    wl::Log::Info("{}: animation event {}", label, what);
}

void DemoEventLog::Register(Registry& r) {
    r.Class<DemoEventLog>()
        .Field("label", &DemoEventLog::label)
        .Op("Log", &DemoEventLog::Log);
}

}  // namespace wl
