#pragma once
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace wl {

// Mono float samples from a capture device, or from a WAV file standing in for one (device
// profiles, tests). A file's samples arrive as time is advanced, as if spoken just then; after
// its end the room is silent.
class SdlMicrophone {
public:
    explicit SdlMicrophone(int rate = 16000) : rate_(rate) {}
    ~SdlMicrophone();
    SdlMicrophone(const SdlMicrophone&) = delete;
    SdlMicrophone& operator=(const SdlMicrophone&) = delete;

    bool OpenWav(const std::string& path, std::string& error);
    // Empty name: the default capture device.
    bool OpenDevice(const std::string& name, std::string& error);
    static std::vector<std::string> Devices();
    void Close();

    // The file's clock; a device runs on its own.
    void Advance(double seconds);
    // Samples arrived since the last read, at most max of them.
    size_t Read(float* out, size_t max);
    size_t available() const;

    bool recording() const { return fromFile_ || device_ != 0; }
    int rate() const { return rate_; }

private:
    int rate_;
    bool fromFile_ = false;
    unsigned device_ = 0;
    std::vector<float> file_;
    double fileClock_ = 0;  // seconds of the file that have arrived
    size_t fileRead_ = 0;
    mutable std::mutex mutex_;
    std::vector<float> captured_;  // device samples not yet read
};

}  // namespace wl
