#pragma once
#include <functional>
#include <string>

#include "platform/engine/core/Component.h"

namespace wl {

// The adapter for another platform's speech service; nothing in the dialogue uses it. Its
// callbacks are called by name by that platform's native plug-in and relay what it reports.
// On this platform the service is absent: its operations do nothing and it has no
// authorisations.
class SpeechKitHelper : public Component {
    WL_COMPONENT(SpeechKitHelper, Component)
public:
    std::function<void(const std::string&)> OnError;
    std::function<void(const std::string&)> OnPart;
    std::function<void(const std::string&)> OnCompleted;
    // Seconds without a partial result before the no-voice line; none when not above 0.
    float timeoutForNoVoice = 3;

    void Initialized() {}
    void StartSpeech() {}
    void StopSpeech() {}
    void GoAPPSetting() {}
    bool HasMicroPhoneAuthorization() const { return false; }
    bool HasSpeechAuthorization() const { return false; }

    void OnSpeechError(const std::string& error);
    void OnSpeechPart(const std::string& text);
    void OnSpeechCompleted(const std::string& text);
    void OnNoVoicetimeout();

    static void Register(class Registry& r);
};

}  // namespace wl
