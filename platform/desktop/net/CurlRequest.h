#pragma once
#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

#include "platform/services/HttpGetOptions.h"
#include "platform/services/HttpRequest.h"

namespace wl {

// One transfer of CurlHttpClient. The worker thread fills it; the done flag publishes the
// final fields (release/acquire), so the frame thread reads them without a lock.
class CurlRequest : public HttpRequest {
public:
    using Clock = std::chrono::steady_clock;

    CurlRequest(std::string url, HttpGetOptions options);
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
    // True once the connection has been silent for the stall time; the request then records
    // the stall, and the worker takes it off the multi handle and finishes it.
    bool StallCheck(Clock::time_point now);
    void Finish(int curlCode);
    void FailNow(const std::string& why);

private:
    enum class Cut { None, Stalled, TooLarge, NoSpace, WriteFailed };

    static size_t OnWrite(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static int OnConnected(void* self, char*, char*, int, int);
    static int OnProgress(void* self, long long dltotal, long long dlnow, long long, long long);
    bool RoomFor(size_t n);
    std::string SizeError() const;
    std::string SchemeError(CURLcode code) const;
    bool OpenTemp();
    void CloseTemp(bool keep);
    void Complete();

    std::string url_;
    HttpGetOptions options_;
    std::string tempDir_;
    std::string temp_;
    int fd_ = -1;
    CURL* easy_ = nullptr;
    char errbuf_[CURL_ERROR_SIZE] = {};
    Cut cut_ = Cut::None;
    int64_t received_ = 0;
    int64_t announced_ = -1;  // Content-Length of the response being received
    // Free space of the target's file system as last measured, less what was written since.
    int64_t room_ = -1;
    int64_t lastFree_ = -1;  // the last measurement itself
    int64_t sinceMeasured_ = 0;
    bool connected_ = false;
    Clock::time_point lastActivity_{};

    std::string body_;
    std::string error_;
    long status_ = 0;
    std::atomic<float> progress_{0};
    std::atomic<bool> aborted_{false};
    std::atomic<bool> done_{false};
};

}  // namespace wl
