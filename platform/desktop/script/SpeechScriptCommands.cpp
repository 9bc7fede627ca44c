/*
 * Lets a script speak for the voice recogniser and choose what the microphone hears. Install
 * registers the answer commands from a small table with one shared handler, which queues an event
 * with a delay and the microphone's clock, and adds a mic command that swaps the source. Targets
 * are looked up when a line runs, and a missing one fails it.
 */
#include "platform/desktop/script/SpeechScriptCommands.h"

#include "platform/desktop/device/VoiceScript.h"
#include "platform/desktop/media/DesktopMicrophone.h"
#include "platform/desktop/script/ScriptRunner.h"

namespace wl {

void SpeechScriptCommands::Install(ScriptRunner& runner, Targets targets, std::string root) {
    struct Answer {
        const char* name;
        SpeechEvent::Kind kind;
        int texts;  // arguments before the delay
    };
    for (Answer a : {Answer{"speech", SpeechEvent::Kind::Partial, 1},
                     Answer{"speech-end", SpeechEvent::Kind::Completed, 0},
                     Answer{"speech-error", SpeechEvent::Kind::Error, 0}}) {
        // The delay is the one optional argument, so its index equals the number of texts: in
        // speech "hi" 2 it is argument 1, in speech-end 2 it is argument 0.
        runner.AddCommand(a.name, a.texts, a.texts + 1,
                          [targets, a](ScriptRunner& r, const ScriptCommand& c) {
                              VoiceScript* script = targets.voiceScript ? targets.voiceScript() : nullptr;
                              DesktopMicrophone* mic = targets.microphone ? targets.microphone() : nullptr;
                              // An answer needs the microphone as well, because its clock is
                              // passed along with the delay.
                              if (!script || !mic) return r.Fail("no voice recogniser");
                              double delay = 0;
                              const size_t at = static_cast<size_t>(a.texts);
                              if (c.args.size() > at &&
                                  !r.Number(c, at, delay, 0, ScriptRunner::kMaxSeconds))
                                  return false;
                              SpeechEvent e{a.kind, a.texts ? c.args[0] : std::string()};
                              script->Queue(std::move(e), delay, mic->clock());
                              return true;
                          });
    }
    runner.AddCommand("mic", 1, 1, [targets, root](ScriptRunner& r, const ScriptCommand& c) {
        DesktopMicrophone* mic = targets.microphone ? targets.microphone() : nullptr;
        if (!mic) return r.Fail("no microphone");
        MicrophoneSource source;
        std::string error;
        if (!MicrophoneSource::Parse(c.args[0], root, source, error)) return r.Fail(error);
        if (!mic->SetSource(source)) return r.Fail("the microphone cannot hear " + c.args[0]);
        return true;
    });
}

}  // namespace wl
