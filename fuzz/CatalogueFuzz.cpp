// The story catalogue from arbitrary JSON text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/StoryData.h"
#include "platform/engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The initialiser of a static local runs on the first call only, so logging is turned off once
    // for the whole process.
    static bool once = [] {
        wl::Log::SetStdout(false);
        return true;
    }();
    (void)once;
    // The input carries no terminating zero, so its length is passed.
    auto story = wl::StoryData::FromJson(std::string(reinterpret_cast<const char*>(data), size));
    if (story) (void)story->story.size();
    else (void)story.error().size();
    return 0;
}
