#pragma once
#include <string>

#include "platform/services/JavaProxy.h"

namespace wl {

class TaskQueue;

// The voice recogniser's listener ("com.rararo.voice.VoiceListener"). Its callbacks come on the
// recogniser's thread; each only posts its work to the main thread, where it raises the capture
// components' shared text and end events in the order the callbacks came.
class HWVoiceListener : public JavaProxy {
public:
    static constexpr const char* kInterface = "com.rararo.voice.VoiceListener";

    // The queue of the engine that runs the dialogue; it outlives the recogniser.
    explicit HWVoiceListener(TaskQueue& mainThread);

    void onResult(const std::string& text);
    void onResultCompleted();
    void onError();

private:
    TaskQueue& mainThread_;
};

}  // namespace wl
