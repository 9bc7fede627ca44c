/*
 * Turns the recogniser's three callbacks into tasks on the main thread. Recognised text goes out
 * through the shared text event, while completion and error both raise the same end event, so
 * subscribers handle one kind of ending.
 */
#include "dialogue/HWVoiceListener.h"

#include "dialogue/AudioVisualization.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/TaskQueue.h"

namespace wl {

HWVoiceListener::HWVoiceListener(TaskQueue& mainThread)
    : JavaProxy(kInterface), mainThread_(mainThread) {
    Bind("onResult", &HWVoiceListener::onResult);
    Bind("onResultCompleted", &HWVoiceListener::onResultCompleted);
    Bind("onError", &HWVoiceListener::onError);
}

void HWVoiceListener::onResult(const std::string& text) {
    // The text is captured by value because the caller's reference may be gone when the task runs.
    // The task does not use the listener itself.
    mainThread_.Post([text] {
        Log::Info("HWVoiceListener::onResult({0})", text);
        if (AudioVisualization::onAudioAsrEvent.HasSubscribers())
            AudioVisualization::onAudioAsrEvent.Raise(text);
        else
            Log::Info("HWVoiceListener::onResult(onAudioAsrEvent == null)");
    });
}

void HWVoiceListener::onResultCompleted() {
    mainThread_.Post([] {
        Log::Info("AudioVisualization::HWVoiceListener::onResultCompleted()");
        AudioVisualization::onAudioEndEvent.Raise();
    });
}

void HWVoiceListener::onError() {
    mainThread_.Post([] {
        Log::Info("AudioVisualization::HWVoiceListener::onError()");
        AudioVisualization::onAudioEndEvent.Raise();
    });
}

}  // namespace wl
