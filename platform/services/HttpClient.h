#pragma once
#include <memory>
#include <string>

#include "platform/services/HttpRequest.h"

namespace wl {

// HTTP GET service. Requests run in the background and are polled by the caller.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    // timeoutSeconds 0: no time-out. With a non-empty streamToPath the body goes to a temporary
    // file beside that path, renamed onto it only when the whole body arrived without error;
    // otherwise the temporary file is removed and the path is left as it was.
    virtual std::shared_ptr<HttpRequest> Get(const std::string& url, int timeoutSeconds,
                                             const std::string& streamToPath = {}) = 0;
    // Requests issued and not yet done (runs on virtual time keep pace with them).
    virtual int InFlight() const = 0;
};

}  // namespace wl
