#pragma once
#include <string>

namespace wl {

// One asynchronous GET. Poll it from the frame loop; nothing here blocks.
// Error() and Status() settle and Body() may be read once IsDone() is true.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    virtual bool IsDone() const = 0;
    // Transfer fraction 0..1; 0 while the length is unknown, 1 once done without error.
    virtual float Progress() const = 0;
    // HTTP status >= 400, refused connection, time-out, stall, a body shorter than its
    // Content-Length or past a size limit, a URL or redirect to another scheme than http and
    // https, a failed file write or an abort.
    virtual bool HasError() const = 0;
    virtual std::string Error() const = 0;
    // 0 when no response arrived.
    virtual long Status() const = 0;
    // The response body when not streaming to a file; empty after an error.
    virtual const std::string& Body() const = 0;
    // Ends the transfer soon; the request then completes with an error.
    virtual void Abort() = 0;
};

}  // namespace wl
