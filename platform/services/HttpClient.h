#pragma once
#include <memory>
#include <string>

#include "platform/services/HttpGetOptions.h"
#include "platform/services/HttpRequest.h"

namespace wl {

// HTTP GET service. Requests run in the background and are polled by the caller. Only http and
// https URLs are fetched, and redirects are followed only to those, at most 5.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual std::shared_ptr<HttpRequest> Get(const std::string& url,
                                             const HttpGetOptions& options) = 0;
    // A GET with only a time-out (0: none) and an optional file to stream to.
    std::shared_ptr<HttpRequest> Get(const std::string& url, int timeoutSeconds,
                                     const std::string& streamToPath = {}) {
        HttpGetOptions options;
        options.timeoutSeconds = timeoutSeconds;
        options.streamToPath = streamToPath;
        return Get(url, options);
    }
    // Requests issued and not yet done (runs on virtual time keep pace with them).
    virtual int InFlight() const = 0;
};

}  // namespace wl
