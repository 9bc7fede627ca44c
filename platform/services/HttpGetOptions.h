#pragma once
#include <cstdint>
#include <string>

namespace wl {

// How one GET may run. Every limit ends the request with an ordinary error when passed; 0 turns
// a limit off.
struct HttpGetOptions {
    // The whole transfer, first byte to last.
    int timeoutSeconds = 0;
    // Establishing the connection (0: the HTTP library's own bound).
    int connectTimeoutSeconds = 0;
    // Connected, but no byte (header or body) for this long. A slow transfer that keeps moving
    // is never cut off by this.
    int stallSeconds = 0;
    // Body size, checked against Content-Length before the body and against the bytes received
    // while it arrives.
    int64_t maxBytes = 0;
    // When not empty the body goes to a temporary file beside this path, renamed onto it only
    // when the whole body arrived without error; otherwise the temporary file is removed at once
    // and the path is left as it was. The body must also fit in the free space of the path's
    // file system.
    std::string streamToPath;
};

}  // namespace wl
