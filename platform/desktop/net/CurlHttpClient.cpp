/*
 * Runs HTTP GETs on one worker thread, which alone drives the transfers on the shared multi
 * handle. Get queues a request under the mutex and wakes the worker; Run takes the queue, adds
 * each prepared handle, lets libcurl move data, then settles whatever finished or stalled. The
 * mutex covers only the two request lists and the stop flag, so no transfer runs while it is held.
 */
#include "platform/desktop/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <map>
#include <mutex>

namespace wl {

namespace {

void GlobalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
    GlobalInitOnce();
    // Must exist before the thread starts, because Run reads it at once.
    multi_ = curl_multi_init();
    worker_ = std::thread([this] { Run(); });
}

// The order matters: the flag makes Run leave, the wakeup cuts its poll short, and the join lets
// it detach its handles before the multi handle is freed.
CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    worker_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<HttpRequest> CurlHttpClient::Get(const std::string& url,
                                                 const HttpGetOptions& options) {
    auto request = std::make_shared<CurlRequest>(url, options);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Checked under the lock that guards the queue, so no request can be queued after the
        // worker's last look and stay unfinished.
        if (stopping_) {
            request->FailNow("http client stopped");
            return request;
        }
        pending_.push_back(request);
        issued_.push_back(request);
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    return request;
}

int CurlHttpClient::InFlight() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // A request counts from Get until it is done, even if the caller dropped it, since the queue
    // or the worker still owns it.
    std::erase_if(issued_, [](const std::weak_ptr<CurlRequest>& w) {
        auto r = w.lock();
        return !r || r->IsDone();
    });
    return static_cast<int>(issued_.size());
}

void CurlHttpClient::Run() {
    auto* multi = static_cast<CURLM*>(multi_);
    // The worker keeps every running request alive even if its caller lets go of it.
    std::map<CURL*, std::shared_ptr<CurlRequest>> active;
    while (true) {
        std::vector<std::shared_ptr<CurlRequest>> fresh;
        bool stop = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            fresh.swap(pending_);
            stop = stopping_;
        }
        if (stop) {
            for (auto& r : fresh) r->FailNow("http client stopped");
            for (auto& [easy, r] : active) {
                curl_multi_remove_handle(multi, easy);
                r->FailNow("http client stopped");
            }
            return;
        }
        for (auto& r : fresh) {
            CURL* easy = r->Prepare();
            // Prepare has already failed the request when it returns null.
            if (!easy) continue;
            if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
                r->FailNow("curl_multi_add_handle failed");
                continue;
            }
            active.emplace(easy, std::move(r));
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            // Copied first: removing the handle invalidates the message.
            const CURLcode code = msg->data.result;
            curl_multi_remove_handle(multi, easy);
            auto it = active.find(easy);
            if (it == active.end()) continue;
            it->second->Finish(code);
            active.erase(it);
        }
        // A silent connection is ended here: libcurl's own speed check would also cut off a
        // transfer that is slow but never stops.
        const auto now = CurlRequest::Clock::now();
        for (auto it = active.begin(); it != active.end();) {
            // With stallSeconds 10 and the last byte at 0 s, the first pass from 10 s on ends it,
            // normally within the 100 ms poll.
            if (!it->second->StallCheck(now)) {
                ++it;
                continue;
            }
            curl_multi_remove_handle(multi, it->first);
            it->second->Finish(CURLE_OPERATION_TIMEDOUT);
            it = active.erase(it);
        }
        // Short poll so aborts and time-outs are noticed even on a silent connection.
        curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
}

}  // namespace wl
