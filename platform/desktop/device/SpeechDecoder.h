#pragma once
#include <vector>

#include "platform/desktop/device/SpeechEvent.h"

namespace wl {

// What turns one reading turn's sound into reports. A decoder hears the microphone in pieces,
// on the recogniser's thread, and appends what it has to report; after an ending report it
// hears nothing more of the turn.
class SpeechDecoder {
public:
    virtual ~SpeechDecoder() = default;
    // samples at the microphone's rate; elapsed: seconds since the turn started, at their end.
    virtual void Hear(const std::vector<float>& samples, double elapsed,
                      std::vector<SpeechEvent>& out) = 0;
};

}  // namespace wl
