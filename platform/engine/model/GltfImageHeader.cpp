/*
 * Finds a picture's width and height from its first bytes, telling PNG from JPEG by signature. A
 * PNG has them at fixed offsets; a JPEG is walked segment by segment until a start of frame.
 */
#include "platform/engine/model/GltfImageHeader.h"

#include <cstring>

namespace wl {

namespace {

uint32_t Be32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
uint32_t Be16(const uint8_t* p) { return uint32_t(p[0]) << 8 | p[1]; }

}  // namespace

Result<GltfImageHeader::Size> GltfImageHeader::Read(std::span<const uint8_t> b) {
    static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (b.size() >= 8 && std::memcmp(b.data(), kPng, 8) == 0) {
        // The first chunk is IHDR: length, type, width, height.
        if (b.size() < 24 || std::memcmp(&b[12], "IHDR", 4) != 0)
            return Failure("a PNG without its header");
        // Width sits at 16, after the 8-byte signature and the chunk's 4-byte length and 4-byte
        // type.
        const uint32_t w = Be32(&b[16]), h = Be32(&b[20]);
        // The upper bound keeps the casts to int from turning negative.
        if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff)
            return Failure("a PNG of no size");
        return Size{static_cast<int>(w), static_cast<int>(h)};
    }
    if (b.size() >= 3 && b[0] == 0xff && b[1] == 0xd8 && b[2] == 0xff) {
        // Markers until a start of frame (C0..CF but C4 tables, C8 reserved, CC coding).
        size_t i = 2;
        // Four bytes cover a marker and its length field, so both can be read below.
        while (i + 4 <= b.size()) {
            if (b[i] != 0xff) return Failure("a JPEG with a broken marker");
            const uint8_t marker = b[i + 1];
            if (marker == 0xff) {  // fill byte
                ++i;
                continue;
            }
            // These markers stand alone with no length field, so just their two bytes are skipped.
            if (marker == 0xd8 || (marker >= 0xd0 && marker <= 0xd7) || marker == 0x01) {
                i += 2;
                continue;
            }
            const uint32_t length = Be16(&b[i + 2]);
            if (length < 2) return Failure("a JPEG with a broken marker");
            const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 &&
                               marker != 0xc8 && marker != 0xcc;
            if (frame) {
                // From i: marker 2 bytes, length 2, precision 1, then height 2 and width 2, nine
                // in all. Height comes first, unlike in PNG.
                if (length < 7 || i + 9 > b.size()) break;
                const uint32_t h = Be16(&b[i + 5]), w = Be16(&b[i + 7]);
                if (w == 0 || h == 0) return Failure("a JPEG of no size");
                return Size{static_cast<int>(w), static_cast<int>(h)};
            }
            if (marker == 0xd9 || marker == 0xda) break;  // end, or scan data before a frame
            // The length counts its own two bytes but not the marker: a segment at 2 with length
            // 16 is followed by one at 20. Refusing lengths below 2 keeps this in step with the
            // layout.
            i += 2 + length;
        }
        return Failure("a JPEG without a frame header");
    }
    return Failure("neither PNG nor JPEG");
}

}  // namespace wl
