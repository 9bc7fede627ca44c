#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/services/RgbaImage.h"

namespace wl {

// Decodes a video file: pictures by clip time and its sound track. Decoding runs ahead of the
// asked time; a blocking decoder waits for the exact frame (virtual time, repeatable runs),
// a non-blocking one answers with the newest frame it has (a real-time window).
class ClipDecoder {
public:
    // The sound as the audio output wants it: interleaved float samples.
    struct AudioFormat {
        int rate = 48000;
        int channels = 2;
    };

    virtual ~ClipDecoder() = default;
    virtual bool Open(const std::string& path, std::string& error) = 0;

    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual double duration() const = 0;  // seconds

    // The frame shown at time t: the last one starting at or before t, with t held inside the
    // clip. Null before Open succeeded or when nothing could be decoded. The pointer stays
    // valid until the next call. *frameTime, if given, receives that frame's start.
    virtual const RgbaImage* FrameAt(double t, double* frameTime = nullptr) = 0;
    virtual void set_blocking(bool blocking) = 0;

    virtual bool hasAudio() const = 0;
    virtual AudioFormat audioFormat() const = 0;
    // Copies up to `frames` sample frames starting at sample frame `start`; returns how many
    // were ready (fewer near the end, or while the track is still being decoded).
    virtual size_t ReadAudio(int64_t start, float* out, size_t frames) = 0;
    // True once the whole track is decoded (ReadAudio's short answers are then the end).
    virtual bool audioComplete() const = 0;
};

}  // namespace wl
