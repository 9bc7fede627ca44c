/*
 * Runs speech recognition in turns, each on its own thread. StartRecognizer ends the turn before,
 * opens a microphone tap and chooses what will decode the sound. Run then passes each chunk to the
 * script and the decoder, and Tell hands their events to the listener until one of them ends the
 * turn. EndTurn stops a turn from outside by its stop flag and by closing the tap.
 */
#include "platform/desktop/device/DesktopVoiceUtils.h"

#include <chrono>
#include <vector>

#include "platform/desktop/device/DesktopJavaBridge.h"
#include "platform/desktop/device/SphinxDecoder.h"
#include "platform/desktop/device/TranscriptDecoder.h"
#include "platform/desktop/device/VoiceScript.h"
#include "platform/desktop/media/DesktopMicrophone.h"
#include "platform/desktop/media/MicrophoneTap.h"
#include "platform/engine/core/Log.h"

namespace wl {

void DesktopVoiceUtils::Register(DesktopJavaBridge& bridge, DesktopMicrophone* microphone,
                                 VoiceScript* script) {
    // The factory keeps both plain pointers, so the microphone and script must outlive the objects
    // it makes. A call with arguments matches no constructor and gives null.
    bridge.RegisterClass(kClass, [microphone, script](const std::vector<JavaValue>& args) {
        return args.empty() ? std::make_shared<DesktopVoiceUtils>(microphone, script) : nullptr;
    });
}

DesktopVoiceUtils::DesktopVoiceUtils(DesktopMicrophone* microphone, VoiceScript* script)
    : JavaObject(kClass), microphone_(microphone), script_(script) {
    Bind("Init", &DesktopVoiceUtils::Init);
    Bind("startRecognizer", &DesktopVoiceUtils::StartRecognizer);
    Bind("destroyRecognizer", &DesktopVoiceUtils::DestroyRecognizer);
}

DesktopVoiceUtils::~DesktopVoiceUtils() { EndTurn(); }

void DesktopVoiceUtils::Init(const std::shared_ptr<JavaObject>& listener) {
    std::lock_guard lock(listenerMutex_);
    listener_ = listener;
}

void DesktopVoiceUtils::StartRecognizer(const std::string& language) {
    EndTurn();
    if (!microphone_) {
        Log::Error("[VoiceUtils] no microphone to listen to");
        return;
    }
    auto turn = std::make_shared<Turn>();
    turn->language = language;
    turn->tap = microphone_->Listen();
    // With no sound source an "en-US" turn gets no decoder, but it still runs and can deliver
    // scripted answers.
    bool hears = microphone_->source().kind != MicrophoneSource::Kind::None;
    if (language == "en-US") {
        turn->sphinx = hears;
    } else if (language == "zh-CN") {
        if (!toldTranscript_) {
            toldTranscript_ = true;
            Log::Info("[VoiceUtils] zh-CN has no speech model on the desktop: it reads out the "
                      "transcript beside the microphone's WAV file");
        }
        if (auto wav = microphone_->HeardWav()) {
            std::string error;
            turn->transcript = TranscriptDecoder::ForWav(*wav, error);
            if (!turn->transcript) Log::Warning("[VoiceUtils] {0}: nothing is recognised", error);
        }
    } else {
        Log::Error("[VoiceUtils] no recogniser for language \"{0}\"", language);
        // The turn starts all the same, so that onError reaches the listener from the turn's
        // thread like the other callbacks.
        turn->failed = true;
    }
    // The lambda copies the shared pointer, so a detached thread keeps its Turn after turn_ is
    // reset.
    turn->thread = std::thread([this, turn] { Run(*turn); });
    turn_ = std::move(turn);
}

void DesktopVoiceUtils::DestroyRecognizer() { EndTurn(); }

void DesktopVoiceUtils::EndTurn() {
    if (!turn_) return;
    // Either signal makes Run leave its loop after the next Take. Both must come before the join,
    // which would otherwise wait for the turn to end by itself.
    turn_->stop = true;
    turn_->tap->Close();
    // A listener that ends the turn from its own callback leaves the thread to finish alone.
    if (turn_->thread.get_id() == std::this_thread::get_id()) turn_->thread.detach();
    else turn_->thread.join();
    turn_.reset();
}

// The listener is copied under the lock and called outside it, so a callback may call Init, which
// takes the same mutex. The result depends on the event alone: a turn without a listener ends as
// well.
bool DesktopVoiceUtils::Tell(const SpeechEvent& event) {
    std::shared_ptr<JavaObject> listener;
    {
        std::lock_guard lock(listenerMutex_);
        listener = listener_;
    }
    if (listener) {
        switch (event.kind) {
            case SpeechEvent::Kind::Partial: listener->Call("onResult", event.text); break;
            case SpeechEvent::Kind::Completed: listener->Call("onResultCompleted"); break;
            case SpeechEvent::Kind::Error: listener->Call("onError"); break;
        }
    }
    return event.Ends();
}

void DesktopVoiceUtils::Run(Turn& turn) {
    const double start = turn.tap->start();
    double last = start;
    SpeechDecoder* decoder = turn.transcript.get();
    std::vector<SpeechEvent> events;
    if (turn.failed) events.push_back({SpeechEvent::Kind::Error, {}});
    if (turn.sphinx) {
        // The decoder is made in the first turn that needs it, with that tap's rate, and is kept
        // for later turns.
        if (!sphinx_) sphinx_ = std::make_unique<SphinxDecoder>(turn.tap->rate());
        std::string error;
        if (sphinx_->Load(error)) {
            sphinx_->Begin();
            decoder = sphinx_.get();
        } else {
            Log::Error("[VoiceUtils] {0}", error);
            events.push_back({SpeechEvent::Kind::Error, {}});
        }
    }
    for (bool ended = false; !ended;) {
        // Errors queued before the loop are told before any sound is taken. Once an event has
        // ended the turn, the rest of the batch is dropped.
        for (const SpeechEvent& e : events)
            if (!ended) ended = Tell(e);
        events.clear();
        if (ended) break;
        MicrophoneTap::Chunk chunk = turn.tap->Take(std::chrono::milliseconds(50));
        if (turn.stop || chunk.closed) break;
        // Scripted events enter the batch ahead of the decoder's, so a scripted ending silences
        // what the decoder made of the same chunk. The decoder gets time since the turn began:
        // clock 12.5 with start 12.0 is 0.5.
        if (script_) script_->TakeDue(chunk.clock, start, last, events);
        if (decoder) decoder->Hear(chunk.samples, chunk.clock - start, events);
    }
    turn.tap->Close();
}

}  // namespace wl
