/*
 * Loads a sound whole and brings it to one float layout. The path overload parses the header into
 * a clip and passes it on; the clip overload checks the format, fetches the raw bytes from memory
 * or from the file, decodes them with Sample and hands the result to Convert. Data shorter than
 * the header claims is cut to what is there.
 */
#include "platform/desktop/media/WavSamples.h"

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/engine/media/AudioClip.h"

namespace wl {

namespace {

// Decodes one little-endian sample to about -1 to 1; p must have bits / 8 readable bytes. Float
// samples keep their own range.
float Sample(const uint8_t* p, int bits, bool isFloat) {
    if (isFloat) {
        float f;
        std::memcpy(&f, p, 4);
        // A NaN or infinity would spread through the interpolation and the mix-down, so it becomes
        // silence.
        return std::isfinite(f) ? f : 0.f;
    }
    switch (bits) {
        // 8-bit WAV samples are unsigned, with silence at 128.
        case 8: return (static_cast<float>(p[0]) - 128.f) / 128.f;
        case 16: return static_cast<float>(static_cast<int16_t>(p[0] | (p[1] << 8))) / 32768.f;
        case 24: {
            // The three bytes sit at the top of the word so that the shift back by 8 carries the
            // sign down: FF FF FF becomes -256, then -1.
            int32_t v = (p[0] << 8) | (p[1] << 16) | (p[2] << 24);
            return static_cast<float>(v >> 8) / 8388608.f;
        }
        default: {
            int32_t v;
            std::memcpy(&v, p, 4);
            return static_cast<float>(v) / 2147483648.f;
        }
    }
}

}  // namespace

Result<std::vector<float>> WavSamples::Load(const std::string& path, int rate, int channels) {
    auto clip = AudioClip::FromFile(path);
    if (!clip) return Failure(path + ": not a readable WAV file");
    return Load(*clip, rate, channels);
}

Result<std::vector<float>> WavSamples::Load(const AudioClip& clip, int rate, int channels) {
    const std::string& label = clip.bytes ? clip.name : clip.file;
    // The header reader keeps no sub-format, so an extensible file is taken as PCM.
    bool isFloat = clip.formatTag == 3;
    int bits = clip.bitsPerSample;
    // Sample takes any width other than 8, 16 or 24 as 32 bits, so other widths have to be turned
    // away here.
    bool known = isFloat ? bits == 32 : (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!known || clip.channels <= 0 || clip.frequency <= 0)
        return Failure(label + ": unsupported sample format");
    // Checked before any buffer is sized, so the length a header claims can't ask for unbounded
    // time. At 44100 Hz the limit is 26460000 frames.
    if (static_cast<double>(clip.samples) > kMaxSeconds * clip.frequency)
        return Failure(label + ": longer than " + std::to_string(static_cast<int>(kMaxSeconds)) +
                       " s");
    size_t frameBytes = static_cast<size_t>(bits / 8) * static_cast<size_t>(clip.channels);
    size_t frames = static_cast<size_t>(clip.samples);
    std::vector<uint8_t> bytes;
    if (clip.bytes) {
        // Held in memory (a bundle's sound): the data chunk as far as the bytes reach.
        const auto& all = *clip.bytes;
        // An offset beyond the bytes is pulled back to their end, which leaves n at 0 instead of
        // wrapping.
        const size_t at = static_cast<size_t>(std::min<uint64_t>(clip.dataOffset, all.size()));
        const size_t n = std::min(frames * frameBytes, all.size() - at);
        bytes.assign(all.begin() + static_cast<std::ptrdiff_t>(at),
                     all.begin() + static_cast<std::ptrdiff_t>(at + n));
    } else {
        std::ifstream in(clip.file, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(clip.dataOffset));
        bytes.resize(frames * frameBytes);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<size_t>(in.gcount()));
    }
    // Drops a partial last frame: 10 bytes of 16-bit stereo, at 4 bytes a frame, become 8.
    bytes.resize(bytes.size() / frameBytes * frameBytes);
    std::vector<float> raw(bytes.size() / static_cast<size_t>(bits / 8));
    for (size_t i = 0; i < raw.size(); ++i)
        raw[i] = Sample(bytes.data() + i * static_cast<size_t>(bits / 8), bits, isFloat);
    return Convert(raw, clip.frequency, clip.channels, rate, channels);
}

std::vector<float> WavSamples::Convert(const std::vector<float>& in, int inRate, int inChannels,
                                       int rate, int channels) {
    // Both rates and inChannels must be above zero, since they are divided by; the clip overload
    // of Load has checked the input side.
    auto inFrames = in.size() / static_cast<size_t>(inChannels);
    if (inFrames == 0) return {};
    auto outFrames = static_cast<size_t>(
        std::llround(static_cast<double>(inFrames) * rate / inRate));
    std::vector<float> out(outFrames * static_cast<size_t>(channels));
    const double step = static_cast<double>(inRate) / rate;
    for (size_t f = 0; f < outFrames; ++f) {
        double at = static_cast<double>(f) * step;
        // Both neighbours are held at the last frame. Three frames from 8000 to 16000 Hz give six,
        // and the sixth stands at 2.5, so it repeats frame 2.
        auto i0 = std::min(static_cast<size_t>(at), inFrames - 1);
        size_t i1 = std::min(i0 + 1, inFrames - 1);
        auto frac = static_cast<float>(at - static_cast<double>(i0));
        for (int c = 0; c < channels; ++c) {
            float v;
            if (channels == 1 && inChannels > 1) {  // mixed down
                v = 0;
                for (int k = 0; k < inChannels; ++k) {
                    size_t base = static_cast<size_t>(k);
                    v += in[i0 * inChannels + base] * (1 - frac) + in[i1 * inChannels + base] * frac;
                }
                v /= static_cast<float>(inChannels);
            } else {
                // Channels wrap round: mono to stereo copies the one channel to both, while six
                // channels to stereo keep the first two.
                auto k = static_cast<size_t>(c % inChannels);
                v = in[i0 * inChannels + k] * (1 - frac) + in[i1 * inChannels + k] * frac;
            }
            out[f * static_cast<size_t>(channels) + static_cast<size_t>(c)] = v;
        }
    }
    return out;
}

}  // namespace wl
