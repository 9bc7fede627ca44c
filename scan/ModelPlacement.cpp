#include "scan/ModelPlacement.h"

#include "platform/engine/core/Log.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/Services.h"
#include "scan/MainPanel.h"

namespace wl {

Routine ModelPlacement::CreateModel(MainPanel& panel, std::string name, Vector3 pos, float scale,
                                    std::function<void(bool)> action) {
    (void)panel, (void)pos, (void)scale;
    Log::Info("CreateModel()");
    const std::string root = Services::files ? Services::files->Root() : std::string();
    const std::string path = root + "/" + name;
    Log::Info("CreateModel:bundle = null [" + path + "]");
    if (action) action(false);
    co_return;
}

}  // namespace wl
