#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/net/CurlRequest.h"
#include "platform/services/HttpClient.h"

namespace wl {

// HttpClient on libcurl: one worker thread drives every transfer through a curl multi handle,
// so the caller's frame never waits on the network.
class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    using HttpClient::Get;
    std::shared_ptr<HttpRequest> Get(const std::string& url,
                                     const HttpGetOptions& options) override;
    int InFlight() const override;

private:
    void Run();

    void* multi_ = nullptr;  // CURLM*
    mutable std::mutex mutex_;
    mutable std::vector<std::weak_ptr<CurlRequest>> issued_;
    std::vector<std::shared_ptr<CurlRequest>> pending_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace wl
