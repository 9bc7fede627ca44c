/*
 * Builds sound clips in two ways: from a WAV header, on disk or in memory, or as a silent float
 * buffer filled at run time. Both WAV routes make a fresh clip, let ParseWav fill in its format
 * and data position, and return null if that fails, so a half-filled clip is never handed out.
 * Parsed clips keep no decoded samples: data_ is sized in Create alone, and SetData and GetData
 * work on that buffer as a ring.
 */
#include "platform/engine/media/AudioClip.h"

#include <filesystem>

#include "platform/engine/core/ByteReader.h"
#include "platform/engine/core/Resources.h"

namespace wl {

namespace {
// Headers of real files sit well inside this; the sample data is never read here.
constexpr uint64_t kHeaderLimit = 1 << 20;

std::string BaseName(const std::string& file) {
    std::string n = std::filesystem::path(file).stem().string();
    return n;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadResource(const std::string& path) {
    return Resources::Load<AudioClip>(path);
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& fullPath) {
    std::error_code ec;
    // The size on disk goes to ParseWav next to the header bytes, since the sample data may run
    // far past what was read.
    uint64_t size = std::filesystem::file_size(fullPath, ec);
    if (ec) return nullptr;
    auto bytes = Resources::ReadBytes(fullPath, kHeaderLimit);
    auto clip = std::make_shared<AudioClip>();
    if (!bytes || !ParseWav(*bytes, *clip, size)) return nullptr;
    clip->name = BaseName(fullPath);
    clip->path = fullPath;
    clip->file = fullPath;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromMemory(const std::string& name,
                                                 std::shared_ptr<const std::vector<uint8_t>> bytes) {
    if (!bytes) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    std::string_view view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (!ParseWav(view, *clip)) return nullptr;
    clip->name = BaseName(name);
    clip->path = name;
    // Moved only after parsing, because the view above points into this buffer. dataOffset counts
    // from its start.
    clip->bytes = std::move(bytes);
    return clip;
}

// Walks the chunks in file order and stops at "data", so chunks behind the samples play no part.
// On false, out may already hold some fields and should be dropped.
bool AudioClip::ParseWav(std::string_view bytes, AudioClip& out, uint64_t fileSize) {
    if (fileSize < bytes.size()) fileSize = bytes.size();
    ByteReader r(bytes);
    if (r.Bytes(4) != "RIFF") return false;
    r.U32LE();  // often wrong in streamed files; the chunks say more
    if (r.Bytes(4) != "WAVE") return false;

    bool haveFormat = false;
    uint32_t byteRate = 0, factSamples = 0;
    uint16_t blockAlign = 0;
    while (r.ok() && r.remaining() >= 8) {
        std::string_view id = r.Bytes(4);
        uint64_t size = r.U32LE();
        if (id == "data") {
            // Both block size and byte rate are divisors below, so a format chunk must have come
            // first.
            if (!haveFormat) return false;
            out.dataOffset = r.pos();
            // Streamed files leave the size unset (0 or all ones): the data runs to the end.
            uint64_t available = fileSize - r.pos();
            out.dataBytes = (size == 0 || size > available) ? available : size;
            // One block holds one sample for every channel: 176400 bytes in blocks of 4 give 44100
            // frames, which is one second at 44100 Hz.
            uint64_t frames = out.dataBytes / blockAlign;
            // Blocks of other formats need not hold a single frame. Their count comes from "fact",
            // or else from the byte rate: 32000 bytes at 16000 bytes per second and 44100 Hz give
            // 88200 samples.
            if (out.formatTag == 1 || out.formatTag == 3 || out.formatTag == 0xFFFE)
                out.samples = static_cast<int64_t>(frames);
            else if (factSamples)
                out.samples = factSamples;
            else
                out.samples = static_cast<int64_t>(out.dataBytes * out.frequency / byteRate);
            out.length = static_cast<float>(static_cast<double>(out.samples) / out.frequency);
            return true;
        }
        // Chunks before the data must lie wholly inside the bytes given.
        if (size > r.remaining()) return false;
        ByteReader chunk(r.Bytes(size));
        if (size & 1) r.Skip(std::min<uint64_t>(1, r.remaining()));  // chunks are word aligned
        if (id == "fmt ") {
            out.formatTag = chunk.U16LE();
            out.channels = chunk.U16LE();
            out.frequency = static_cast<int>(chunk.U32LE());
            byteRate = chunk.U32LE();
            blockAlign = chunk.U16LE();
            out.bitsPerSample = chunk.U16LE();
            if (!chunk.ok() || out.channels == 0 || out.frequency <= 0 || blockAlign == 0 ||
                byteRate == 0)
                return false;
            haveFormat = true;
        } else if (id == "fact") {
            factSamples = chunk.U32LE();
        }
    }
    return false;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int64_t samples, int channels,
                                             int frequency) {
    if (samples <= 0 || channels <= 0 || frequency <= 0) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->samples = samples;
    clip->channels = channels;
    clip->frequency = frequency;
    clip->formatTag = 3;
    clip->bitsPerSample = 32;
    clip->length = static_cast<float>(static_cast<double>(samples) / frequency);
    clip->data_.assign(static_cast<size_t>(samples * channels), 0.f);
    return clip;
}

bool AudioClip::SetData(const std::vector<float>& in, int64_t offset) {
    if (data_.empty() || offset < 0) return false;
    size_t n = data_.size();
    // Offsets count frames, while data_ counts single values. In a stereo clip of 4 frames, n is 8
    // and offset 5 lands on 10 % 8 = 2, the start of frame 1.
    size_t at = static_cast<size_t>(offset * channels) % n;
    for (float v : in) {
        data_[at] = v;
        at = (at + 1) % n;
    }
    return true;
}

bool AudioClip::GetData(std::vector<float>& out, int64_t offset) const {
    if (data_.empty() || offset < 0) return false;
    size_t n = data_.size();
    size_t at = static_cast<size_t>(offset * channels) % n;
    // The caller sizes out beforehand; its length says how many values are copied.
    for (float& v : out) {
        v = data_[at];
        at = (at + 1) % n;
    }
    return true;
}

}  // namespace wl
