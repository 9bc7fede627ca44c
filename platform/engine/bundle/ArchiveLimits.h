#pragma once
#include <cstdint>

namespace wl {

// What an archive from outside may hold. Sizes are inflated bytes, counted as they are read, so
// a header that lies about them gains nothing.
struct ArchiveLimits {
    uint64_t maxEntries = 4096;
    uint64_t maxNameBytes = 255;
    uint64_t maxEntryBytes = 256ull << 20;
    uint64_t maxTotalBytes = 512ull << 20;
    // Inflated over compressed bytes past which an entry counts as a zip bomb. Deflate reaches
    // about 1000:1 on runs of one byte; real media stay far below 100:1. Entries that inflate to
    // less than ratioFloorBytes are too small to hurt whatever their ratio (silence, padding).
    uint64_t maxRatio = 100;
    uint64_t ratioFloorBytes = 1ull << 20;
};

}  // namespace wl
