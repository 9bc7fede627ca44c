#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

// A sound: its format and length read from a WAV header, or samples made at run time
// (microphone recordings).
class AudioClip {
public:
    static constexpr const char* kResourceKind = "AudioClip";
    static constexpr std::string_view kExtensions[] = {".wav"};

    std::string name;  // file name without folder and extension
    std::string path;
    std::string file;
    float length = 0;  // seconds
    int channels = 0;
    int frequency = 0;  // samples per second
    int64_t samples = 0;  // per channel
    // Where the sample data sits in the file, for the audio output.
    uint16_t formatTag = 0;  // 1 PCM, 3 float, 0xFFFE extensible
    int bitsPerSample = 0;
    uint64_t dataOffset = 0;
    uint64_t dataBytes = 0;
    // The whole WAV file when it is held in memory (a bundle's sound); file is empty then.
    std::shared_ptr<const std::vector<uint8_t>> bytes;

    static std::shared_ptr<AudioClip> LoadResource(const std::string& path);
    static std::shared_ptr<AudioClip> FromFile(const std::string& fullPath);
    // A WAV file in memory, named by name (a bundle's entry); it keeps the bytes.
    static std::shared_ptr<AudioClip> FromMemory(const std::string& name,
                                                 std::shared_ptr<const std::vector<uint8_t>> bytes);
    // Reads a RIFF/WAVE header. bytes may be only the start of a file of fileSize bytes, as
    // long as it reaches the data chunk; fileSize 0 means bytes is the whole file.
    static bool ParseWav(std::string_view bytes, AudioClip& out, uint64_t fileSize = 0);

    // An empty clip of float samples, interleaved by channel.
    static std::shared_ptr<AudioClip> Create(std::string name, int64_t samples, int channels,
                                             int frequency);
    // Copies samples in and out at a sample offset, wrapping at the end (looping recordings).
    bool SetData(const std::vector<float>& in, int64_t offset);
    bool GetData(std::vector<float>& out, int64_t offset) const;

private:
    std::vector<float> data_;
};

}  // namespace wl
