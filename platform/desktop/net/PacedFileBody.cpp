/*
 * Serves a file through libmicrohttpd at a limited rate. Create packs the descriptor and the rate
 * into a Body, the library calls Read for each piece, and Free releases both when the response
 * goes.
 */
#include "platform/desktop/net/PacedFileBody.h"

#include <microhttpd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

namespace wl {

namespace {

struct Body {
    int fd;
    size_t bytesPerSecond;
    bool started = false;
    std::chrono::steady_clock::time_point start{};
};

ssize_t Read(void* cls, uint64_t pos, char* buf, size_t max) {
    auto& body = *static_cast<Body*>(cls);
    const auto now = std::chrono::steady_clock::now();
    // The clock starts with the first read, not when the response is made.
    if (!body.started) {
        body.started = true;
        body.start = now;
    }
    // Byte `pos` is due pos / rate seconds after the first.
    const auto due = body.start + std::chrono::microseconds(
                                      static_cast<int64_t>(pos * 1'000'000 / body.bytesPerSecond));
    // At 65536 bytes per second, position 16384 is due after 250 ms. A reader that is already late
    // does not wait, so it can catch up.
    if (due > now) std::this_thread::sleep_until(due);
    const size_t want = std::min(max, PacedFileBody::kChunkBytes);
    for (;;) {
        const ssize_t n = ::pread(body.fd, buf, want, static_cast<off_t>(pos));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return MHD_CONTENT_READER_END_WITH_ERROR;
        if (n == 0) return MHD_CONTENT_READER_END_OF_STREAM;
        return n;
    }
}

void Free(void* cls) {
    auto* body = static_cast<Body*>(cls);
    ::close(body->fd);
    delete body;
}

}  // namespace

MHD_Response* PacedFileBody::Create(int fd, uint64_t size, size_t bytesPerSecond) {
    if (bytesPerSecond == 0) return nullptr;
    auto* body = new Body{fd, bytesPerSecond};
    MHD_Response* r = MHD_create_response_from_callback(size, kChunkBytes, &Read, body, &Free);
    // Not Free, which would also close the caller's descriptor.
    if (!r) delete body;
    return r;
}

}  // namespace wl
