#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/media/AudioClip.h"

namespace wl {

// The microphone: capture devices by name and one recording at a time into a mono clip. The
// clip fills as frames pass; a looping recording wraps around to the clip's start.
// Main thread only.
class Microphone {
public:
    virtual ~Microphone() = default;
    // Names of the capture devices; empty when the device has none.
    virtual std::vector<std::string> Devices() const = 0;
    // Starts recording `device` ("" for the first one) into a new clip of lengthSeconds at
    // frequency samples per second, ending any recording before. Null, with a logged reason,
    // when there is no such device or it cannot record.
    virtual std::shared_ptr<AudioClip> Start(const std::string& device, bool loop,
                                             int lengthSeconds, int frequency) = 0;
    virtual void End(const std::string& device) = 0;
    virtual bool IsRecording(const std::string& device) const = 0;
    // The clip sample the recording writes next; 0 when none is recording.
    virtual int GetPosition(const std::string& device) const = 0;
};

}  // namespace wl
