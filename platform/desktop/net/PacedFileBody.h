#pragma once
#include <cstddef>
#include <cstdint>

struct MHD_Response;

namespace wl {

// A response body read from a file no faster than a given rate, as a phone's network would
// bring it: a download then shows its progress even on loopback. Meant for the server's thread
// for each connection, which the pacing holds up alone.
class PacedFileBody {
public:
    static constexpr size_t kChunkBytes = 16 * 1024;

    // The response owns fd (closed with it); null when none could be made (fd stays the
    // caller's then).
    static MHD_Response* Create(int fd, uint64_t size, size_t bytesPerSecond);
};

}  // namespace wl
