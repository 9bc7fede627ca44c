/*
 * Finds the 'moov' box among the top-level boxes and turns it into the duration, size, frame count
 * and frame rate of a clip. NextBox decodes and checks one box header, ForEachBox repeats it over
 * a container, and the small readers each pick the fields they need from one payload into a Track.
 * ReadMovie gathers the tracks and writes to the clip only after all boxes are seen, so the order
 * of 'mvhd' and 'trak' does not matter. The text views point into the caller's bytes, which must
 * stay alive during the read.
 */
#include "platform/engine/media/Mp4Reader.h"

#include <algorithm>

#include "platform/engine/core/ByteReader.h"
#include "platform/engine/media/VideoClip.h"

namespace wl {

namespace {

// Collects what one 'trak' says while its nested boxes are visited. Fields whose box is absent
// keep their zero or empty value, which ReadMovie takes as unknown.
struct Track {
    int width = 0, height = 0;
    std::string_view handler;
    uint32_t timescale = 0;
    uint64_t duration = 0;
    uint64_t samples = 0, sampleTime = 0;  // from the time-to-sample table
};

// Calls fn(type, payload) for each child box of a container's payload; false on a bad box.
template <class F>
bool ForEachBox(std::string_view data, F&& fn) {
    uint64_t pos = 0;
    // NextBox accepts only sizes from the header length up to the bytes left. So pos moves on by
    // at least 8 each round and can't pass the end, which keeps the subtraction from wrapping.
    while (data.size() - pos >= 8) {
        std::string_view type;
        uint64_t size = 0, header = 0;
        if (!Mp4Reader::NextBox(data.substr(pos), data.size() - pos, type, size, header))
            return false;
        fn(type, data.substr(pos + header, size - header));
        pos += size;
    }
    return true;
}

// Version 1 boxes carry 64-bit times and durations, version 0 ones 32-bit.
uint64_t ReadTime(ByteReader& r, uint8_t version) { return version == 1 ? r.U64BE() : r.U32BE(); }

// All bits set means the duration is unknown. The width matters: a 32-bit all-ones value read into
// 64 bits is not UINT64_MAX.
bool AllOnes(uint64_t v, uint8_t version) {
    return version == 1 ? v == UINT64_MAX : v == UINT32_MAX;
}

void ReadTrackHeader(std::string_view p, Track& t) {
    ByteReader r(p);
    uint8_t version = r.U8();
    r.Skip(3);
    ReadTime(r, version);  // creation
    ReadTime(r, version);  // modification
    r.Skip(8);         // track id, reserved
    ReadTime(r, version);  // duration in movie time
    r.Skip(8 + 2 + 2 + 2 + 2 + 36);  // reserved, layer, group, volume, reserved, matrix
    uint32_t w = r.U32BE(), h = r.U32BE();  // 16.16 fixed point
    // Nothing is stored from a short box, so the size stays 0 by 0.
    if (!r.ok()) return;
    // The upper 16 bits are the whole pixels: 0x07800000 gives 1920.
    t.width = static_cast<int>(w >> 16);
    t.height = static_cast<int>(h >> 16);
}

void ReadMediaHeader(std::string_view p, Track& t) {
    ByteReader r(p);
    uint8_t version = r.U8();
    r.Skip(3);
    ReadTime(r, version);
    ReadTime(r, version);
    uint32_t scale = r.U32BE();
    uint64_t dur = ReadTime(r, version);
    if (!r.ok()) return;
    t.timescale = scale;
    t.duration = AllOnes(dur, version) ? 0 : dur;
}

void ReadTimeToSample(std::string_view p, Track& t) {
    ByteReader r(p);
    r.Skip(4);
    uint32_t entries = r.U32BE();
    // The entry count is only a claim of the file, so the loop also ends when fewer than the 8
    // bytes of an entry remain.
    for (uint32_t i = 0; i < entries && r.ok() && r.remaining() >= 8; ++i) {
        // Held in 64 bits so that the product of two 32-bit values can't overflow.
        uint64_t count = r.U32BE(), delta = r.U32BE();
        t.samples += count;
        t.sampleTime += count * delta;
    }
}

// Descends from the media box to the timing table by way of 'minf' and 'stbl', and passes over
// other boxes.
void ReadMedia(std::string_view mdia, Track& t) {
    ForEachBox(mdia, [&](std::string_view type, std::string_view p) {
        if (type == "mdhd") {
            ReadMediaHeader(p, t);
        } else if (type == "hdlr") {
            ByteReader r(p);
            r.Skip(8);  // version, flags, pre-defined
            std::string_view h = r.Bytes(4);
            if (r.ok()) t.handler = h;
        } else if (type == "minf") {
            ForEachBox(p, [&](std::string_view mt, std::string_view mp) {
                if (mt != "stbl") return;
                ForEachBox(mp, [&](std::string_view st, std::string_view sp) {
                    if (st == "stts") ReadTimeToSample(sp, t);
                });
            });
        }
    });
}

}  // namespace

bool Mp4Reader::NextBox(std::string_view at, uint64_t available, std::string_view& type,
                        uint64_t& size, uint64_t& header) {
    ByteReader r(at);
    size = r.U32BE();
    type = r.Bytes(4);
    header = 8;
    // A size of 1 announces a 64-bit size after the type, which makes the header 16 bytes long.
    // Both kinds of size include the header.
    if (size == 1) {
        size = r.U64BE();
        header = 16;
    } else if (size == 0) {
        size = available;
    }
    // The r.ok() part also rejects a 64-bit header cut off before its size is complete.
    return r.ok() && size >= header && size <= available;
}

bool Mp4Reader::Read(std::string_view bytes, VideoClip& out) {
    std::string_view moov;
    bool found = false;
    // A broken box after a complete 'moov' does not spoil it.
    ForEachBox(bytes, [&](std::string_view type, std::string_view p) {
        // The first 'moov' wins; later ones are ignored.
        if (type == "moov" && !found) {
            moov = p;
            found = true;
        }
    });
    if (!found) return false;
    return ReadMovie(moov, out);
}

bool Mp4Reader::ReadMovie(std::string_view moov, VideoClip& out) {
    uint32_t timescale = 0;
    uint64_t duration = 0;
    bool haveHeader = false;
    Track video;
    bool haveVideo = false;
    int audio = 0;
    double longest = 0;
    ForEachBox(moov, [&](std::string_view type, std::string_view p) {
        if (type == "mvhd") {
            ByteReader r(p);
            uint8_t version = r.U8();
            r.Skip(3);
            ReadTime(r, version);
            ReadTime(r, version);
            timescale = r.U32BE();
            uint64_t d = ReadTime(r, version);
            duration = AllOnes(d, version) ? 0 : d;
            // The time scale is a divisor below, so a header with scale 0 counts as missing.
            haveHeader = r.ok() && timescale > 0;
        } else if (type == "trak") {
            Track t;
            ForEachBox(p, [&](std::string_view tt, std::string_view tp) {
                if (tt == "tkhd") ReadTrackHeader(tp, t);
                else if (tt == "mdia") ReadMedia(tp, t);
            });
            // Fallback length for movies whose header gives no duration. Tracks may use different
            // time scales, so they are compared in seconds.
            if (t.timescale) longest = std::max(longest, double(t.duration) / t.timescale);
            if (t.handler == "soun") ++audio;
            // A track with no handler still counts as video if its header gave it a width.
            bool isVideo = t.handler == "vide" || (t.handler.empty() && t.width > 0);
            if (isVideo && !haveVideo) {
                video = t;
                haveVideo = true;
            }
        }
    });
    if (!haveHeader) return false;
    out.duration = duration ? double(duration) / timescale : longest;
    out.audioTrackCount = audio;
    if (haveVideo) {
        out.width = video.width;
        out.height = video.height;
        out.frameCount = static_cast<int64_t>(video.samples);
        // Average rate over the track: 300 samples of 1001 ticks at 30000 ticks per second give
        // 300 * 30000 / 300300, about 29.97.
        if (video.sampleTime && video.timescale)
            out.frameRate = double(video.samples) * video.timescale / double(video.sampleTime);
    }
    return true;
}

}  // namespace wl
