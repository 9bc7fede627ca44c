#include "platform/desktop/net/CurlRequest.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace wl {

namespace {
const std::string kEmpty;
}

CurlRequest::CurlRequest(std::string url, int timeoutSeconds, std::string streamToPath)
    : url_(std::move(url)), timeoutSeconds_(timeoutSeconds), target_(std::move(streamToPath)) {}

CurlRequest::~CurlRequest() {
    if (easy_) curl_easy_cleanup(easy_);
    CloseTemp(false);
}

const std::string& CurlRequest::Body() const { return IsDone() ? body_ : kEmpty; }

bool CurlRequest::OpenTemp() {
    // Same directory as the target, so the final rename never crosses file systems.
    const std::filesystem::path target(target_);
    const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    std::string pattern = dir + "/." + target.filename().string() + ".XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) return false;
    file_ = fdopen(fd, "wb");
    if (!file_) {
        close(fd);
        unlink(pattern.c_str());
        return false;
    }
    temp_ = pattern;
    return true;
}

void CurlRequest::CloseTemp(bool keep) {
    if (!file_) return;
    bool ok = fflush(file_) == 0 && fsync(fileno(file_)) == 0;
    ok = fclose(file_) == 0 && ok;
    file_ = nullptr;
    if (keep && ok) {
        std::error_code ec;
        std::filesystem::rename(temp_, target_, ec);
        if (!ec) return;
        error_ = "cannot move download into place: " + ec.message();
    } else if (keep) {
        error_ = "cannot write " + target_;
    }
    unlink(temp_.c_str());
}

CURL* CurlRequest::Prepare() {
    if (!target_.empty() && !OpenTemp()) {
        FailNow("cannot create a temporary file beside " + target_);
        return nullptr;
    }
    easy_ = curl_easy_init();
    if (!easy_) {
        FailNow("curl_easy_init failed");
        return nullptr;
    }
    curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_FAILONERROR, 1L);  // 4xx/5xx are failures, body discarded
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy_, CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds_));
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errbuf_);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlRequest::OnWrite);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &CurlRequest::OnProgress);
    curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    return easy_;
}

size_t CurlRequest::OnWrite(char* data, size_t size, size_t count, void* self) {
    auto* r = static_cast<CurlRequest*>(self);
    const size_t n = size * count;
    if (r->file_) {
        if (fwrite(data, 1, n, r->file_) != n) {
            r->writeFailed_ = true;
            return 0;  // makes curl stop with a write error
        }
    } else {
        r->body_.append(data, n);
    }
    return n;
}

int CurlRequest::OnProgress(void* self, long long dltotal, long long dlnow, long long,
                            long long) {
    auto* r = static_cast<CurlRequest*>(self);
    if (dltotal > 0) {
        const double f = static_cast<double>(dlnow) / static_cast<double>(dltotal);
        // Never report completion before the transfer has really finished.
        r->progress_.store(static_cast<float>(f < 0.999 ? f : 0.999), std::memory_order_relaxed);
    }
    return r->aborted_.load(std::memory_order_relaxed) ? 1 : 0;
}

void CurlRequest::Finish(int curlCode) {
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status_);
    const auto code = static_cast<CURLcode>(curlCode);
    if (code != CURLE_OK) {
        error_ = errbuf_[0] ? errbuf_ : curl_easy_strerror(code);
        if (writeFailed_) error_ = "cannot write " + target_;
        if (aborted_.load(std::memory_order_relaxed)) error_ = "aborted";
    } else if (status_ >= 400) {
        error_ = "HTTP " + std::to_string(status_);
    } else {
        curl_off_t expected = -1, got = 0;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        curl_easy_getinfo(easy_, CURLINFO_SIZE_DOWNLOAD_T, &got);
        if (expected >= 0 && got < expected) {
            error_ = "body shorter than Content-Length (" + std::to_string(got) + " of " +
                     std::to_string(expected) + ")";
        }
    }
    CloseTemp(error_.empty());
    Complete();
}

void CurlRequest::FailNow(const std::string& why) {
    error_ = why;
    CloseTemp(false);
    Complete();
}

void CurlRequest::Complete() {
    if (!error_.empty()) {
        body_.clear();
    } else {
        progress_.store(1, std::memory_order_relaxed);
    }
    done_.store(true, std::memory_order_release);
}

}  // namespace wl
