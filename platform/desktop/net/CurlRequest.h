#pragma once
#include <curl/curl.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "platform/services/HttpRequest.h"

namespace wl {

// One transfer of CurlHttpClient. The worker thread fills it; the done flag publishes the
// final fields (release/acquire), so the frame thread reads them without a lock.
class CurlRequest : public HttpRequest {
public:
    CurlRequest(std::string url, int timeoutSeconds, std::string streamToPath);
    ~CurlRequest() override;

    bool IsDone() const override { return done_.load(std::memory_order_acquire); }
    float Progress() const override { return progress_.load(std::memory_order_relaxed); }
    bool HasError() const override { return IsDone() && !error_.empty(); }
    std::string Error() const override { return IsDone() ? error_ : std::string(); }
    long Status() const override { return IsDone() ? status_ : 0; }
    const std::string& Body() const override;
    void Abort() override { aborted_.store(true, std::memory_order_relaxed); }

    // Worker side.
    // Creates the easy handle; null (and the request completed with an error) on failure.
    CURL* Prepare();
    void Finish(int curlCode);
    void FailNow(const std::string& why);

private:
    static size_t OnWrite(char* data, size_t size, size_t count, void* self);
    static int OnProgress(void* self, long long dltotal, long long dlnow, long long, long long);
    bool OpenTemp();
    void CloseTemp(bool keep);
    void Complete();

    std::string url_;
    int timeoutSeconds_;
    std::string target_;
    std::string temp_;
    FILE* file_ = nullptr;
    bool writeFailed_ = false;
    CURL* easy_ = nullptr;
    char errbuf_[256] = {};

    std::string body_;
    std::string error_;
    long status_ = 0;
    std::atomic<float> progress_{0};
    std::atomic<bool> aborted_{false};
    std::atomic<bool> done_{false};
};

}  // namespace wl
