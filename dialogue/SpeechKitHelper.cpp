/*
 * Relays speech callbacks to the handlers set from outside, skipping a handler that is not set.
 * Partial results lose their punctuation and white space, while completed text goes out as
 * received. Each partial result also restarts a silence timer.
 */
#include "dialogue/SpeechKitHelper.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/UnicodeCategory.h"

namespace wl {

void SpeechKitHelper::OnSpeechError(const std::string& error) {
    Log::Warning("SpeechKitHelper::OnSpeechError({0})", error);
    if (OnError) OnError(error);
}

void SpeechKitHelper::OnSpeechPart(const std::string& text) {
    Log::Warning("SpeechKitHelper::OnSpeechPart({0})", text);
    if (OnPart) OnPart(UnicodeCategory::WithoutPunctuationAndWhiteSpace(text));
    // The pending timer goes first, so silence is measured from the latest result: at the default
    // 3, results at 0 s and 2 s time out at 5 s.
    CancelInvoke("OnNoVoicetimeout");
    if (timeoutForNoVoice > 0) Invoke("OnNoVoicetimeout", timeoutForNoVoice);
}

void SpeechKitHelper::OnSpeechCompleted(const std::string& text) {
    Log::Warning("SpeechKitHelper::OnSpeechCompleted({0})", text);
    if (OnCompleted) OnCompleted(text);
}

// Reached by name from the timer; it calls none of the handlers.
void SpeechKitHelper::OnNoVoicetimeout() { Log::Info("OnNoVoicetimeout"); }

void SpeechKitHelper::Register(Registry& r) {
    r.Class<SpeechKitHelper>()
        .Field("timeoutForNoVoice", &SpeechKitHelper::timeoutForNoVoice)
        .Op("Initialized", &SpeechKitHelper::Initialized)
        .Op("StartSpeech", &SpeechKitHelper::StartSpeech)
        .Op("StopSpeech", &SpeechKitHelper::StopSpeech)
        .Op("GoAPPSetting", &SpeechKitHelper::GoAPPSetting)
        .Op("OnSpeechError", &SpeechKitHelper::OnSpeechError)
        .Op("OnSpeechPart", &SpeechKitHelper::OnSpeechPart)
        .Op("OnSpeechCompleted", &SpeechKitHelper::OnSpeechCompleted)
        .Op("OnNoVoicetimeout", &SpeechKitHelper::OnNoVoicetimeout);
}

}  // namespace wl
