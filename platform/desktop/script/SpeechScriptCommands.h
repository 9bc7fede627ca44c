#pragma once
#include <functional>
#include <string>

namespace wl {

class ScriptRunner;
class DesktopMicrophone;
class VoiceScript;

// Script commands of speech:
//   speech "TEXT" [SECONDS]   the voice recogniser reports TEXT as all it has recognised so far
//   speech-end [SECONDS]      it reports the end of recognition
//   speech-error [SECONDS]    it reports a failure
//   mic FILE|none|device      the microphone hears this WAV file from now on (relative paths
//                             from the source tree), nothing, or the real device
// An answer comes SECONDS (default 0) after the latest of: the command, the start of the
// recogniser's turn, the answer before it in the turn. Answers wait for a turn; an end or a
// failure ends the turn and later answers wait for the next one.
class SpeechScriptCommands {
public:
    struct Targets {
        std::function<DesktopMicrophone*()> microphone;
        std::function<VoiceScript*()> voiceScript;
    };
    // The targets are looked up when a command runs, so they may be created after installing.
    static void Install(ScriptRunner& runner, Targets targets, std::string root);
};

}  // namespace wl
