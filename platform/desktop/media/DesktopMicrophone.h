#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/media/MicrophoneSource.h"
#include "platform/desktop/media/SdlMicrophone.h"
#include "platform/desktop/media/StreamResampler.h"
#include "platform/services/Microphone.h"

namespace wl {

class MicrophoneTap;

// The microphone service on the desktop. Its source (nothing, the real device, a WAV file) is
// open while someone listens: the recording, or a tap of the voice recogniser. A WAV file is
// heard from its start when listening starts and then as time is advanced, as if spoken just
// then; after its end the room is quiet. Main thread only, apart from reading a tap.
class DesktopMicrophone : public Microphone {
public:
    static constexpr int kRate = 44100;  // the source's samples per second

    explicit DesktopMicrophone(MicrophoneSource source = {});
    ~DesktopMicrophone() override;

    std::vector<std::string> Devices() const override;
    std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, int lengthSeconds,
                                     int frequency) override;
    void End(const std::string& device) override;
    bool IsRecording(const std::string& device) const override;
    int GetPosition(const std::string& device) const override;

    // The room from now on; while someone listens the new source is heard at once.
    bool SetSource(MicrophoneSource source);
    const MicrophoneSource& source() const { return source_; }
    // Every frame: what was heard over `seconds` reaches the recording and the taps.
    void Advance(double seconds);
    // Another listener, heard from now until the tap is closed or dropped.
    std::shared_ptr<MicrophoneTap> Listen();
    // The WAV file being heard now; nullopt when no file is.
    std::optional<std::string> HeardWav() const;
    // Seconds advanced since the microphone was made: the clock of taps.
    double clock() const { return clock_; }
    // Someone listens: the recording, or a tap that is open.
    bool Listening() const;

private:
    struct Recording {
        std::shared_ptr<AudioClip> clip;
        bool loop = false;
        int64_t written = 0;  // samples since the start
        std::unique_ptr<StreamResampler> resampler;
    };
    bool OpenSource(std::string& error);
    void CloseIfUnheard();
    void Write(const std::vector<float>& samples);
    std::string DeviceName() const;

    MicrophoneSource source_;
    SdlMicrophone input_{kRate};
    bool open_ = false;
    std::optional<Recording> recording_;
    std::vector<std::weak_ptr<MicrophoneTap>> taps_;
    std::vector<float> scratch_;
    double clock_ = 0;
};

}  // namespace wl
