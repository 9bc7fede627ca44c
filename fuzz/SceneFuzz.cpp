// Scene and story-model object trees from arbitrary JSON text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/ClassRegistration.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = [] {
        wl::Log::SetStdout(false);
        // Done once, ahead of the first Build, so each input meets the same set of registered
        // classes.
        wl::ClassRegistration::RegisterAll();
        return true;
    }();
    (void)once;
    // With exceptions off, malformed text comes back as a discarded value.
    auto doc = nlohmann::json::parse(std::string(reinterpret_cast<const char*>(data), size),
                                     nullptr, false);
    if (doc.is_discarded()) return 0;
    // A document without "objects" is passed whole, so a bare list reaches the loader too.
    auto built = wl::SceneLoader::Build(doc.is_object() && doc.contains("objects") ? doc["objects"] : doc,
                                        "fuzz");
    (void)built;
    return 0;
}
