#include "platform/desktop/net/CurlRequest.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <filesystem>
#include <limits>

#include "platform/services/DataDirectory.h"

namespace wl {

namespace {

const std::string kEmpty;
constexpr const char* kSchemes = "http,https";
constexpr long kMaxRedirects = 5;
// Kept free on the target's file system, for block rounding and the app's own small writes.
constexpr int64_t kSpaceMargin = 64 * 1024;
// How much may be written between two measurements of the free space.
constexpr int64_t kRemeasureBytes = 1 << 20;

// The URL's scheme in lower case, or empty when it has none.
std::string SchemeOf(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    std::string scheme = url.substr(0, colon);
    if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return {};
    for (char& c : scheme) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
        c = static_cast<char>(std::tolower(u));
    }
    return scheme;
}

std::string SchemeRefused(const std::string& what, const std::string& scheme) {
    return what + " scheme \"" + scheme + "\" refused: only http and https are fetched";
}

}  // namespace

CurlRequest::CurlRequest(std::string url, HttpGetOptions options)
    : url_(std::move(url)), options_(std::move(options)) {}

CurlRequest::~CurlRequest() {
    if (easy_) curl_easy_cleanup(easy_);
    CloseTemp(false);
}

const std::string& CurlRequest::Body() const { return IsDone() ? body_ : kEmpty; }

bool CurlRequest::OpenTemp() {
    // Same directory as the target, so the final rename never crosses file systems.
    const std::filesystem::path target(options_.streamToPath);
    tempDir_ = target.has_parent_path() ? target.parent_path().string() : ".";
    fd_ = DataDirectory::CreateTemp(options_.streamToPath, temp_);
    return fd_ >= 0;
}

void CurlRequest::CloseTemp(bool keep) {
    if (fd_ < 0) return;
    if (keep) {
        int synced;
        while ((synced = ::fsync(fd_)) != 0 && errno == EINTR) {
        }
        std::error_code ec;
        // Renamed while still open and locked: a cleaner never mistakes it for a leftover.
        if (synced == 0) std::filesystem::rename(temp_, options_.streamToPath, ec);
        if (synced == 0 && !ec) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
        error_ = synced != 0 ? "cannot write " + options_.streamToPath
                             : "cannot move download into place: " + ec.message();
    }
    ::unlink(temp_.c_str());
    ::close(fd_);
    fd_ = -1;
}

CURL* CurlRequest::Prepare() {
    lastActivity_ = Clock::now();
    const std::string scheme = SchemeOf(url_);
    if (scheme != "http" && scheme != "https") {
        FailNow(scheme.empty() ? std::string("URL without a scheme refused: only http and https "
                                             "are fetched")
                               : SchemeRefused("URL", scheme));
        return nullptr;
    }
    if (!options_.streamToPath.empty() && !OpenTemp()) {
        FailNow("cannot create a temporary file beside " + options_.streamToPath);
        return nullptr;
    }
    easy_ = curl_easy_init();
    if (!easy_) {
        FailNow("curl_easy_init failed");
        return nullptr;
    }
    // The size the body may have: the cap, and when streaming the space left on the disk.
    int64_t cap = options_.maxBytes > 0 ? options_.maxBytes : -1;
    if (fd_ >= 0) {
        room_ = lastFree_ = DataDirectory::FreeSpace(tempDir_);
        if (room_ >= 0) cap = cap < 0 ? room_ - kSpaceMargin : std::min(cap, room_ - kSpaceMargin);
    }
    // Always a limit, if only the largest: without one libcurl takes a Content-Length past
    // 64 bits for "unknown" and reads to the end of the connection. 0 would mean "no limit".
    if (cap < 0) cap = std::numeric_limits<int64_t>::max();
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::max<int64_t>(cap, 1)));
    curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kSchemes);
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kSchemes);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_FAILONERROR, 1L);  // 4xx/5xx are failures, body discarded
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy_, CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT, static_cast<long>(std::max(0, options_.timeoutSeconds)));
    if (options_.connectTimeoutSeconds > 0) {
        curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, static_cast<long>(options_.connectTimeoutSeconds));
    }
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errbuf_);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlRequest::OnWrite);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlRequest::OnHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_PREREQFUNCTION, &CurlRequest::OnConnected);
    curl_easy_setopt(easy_, CURLOPT_PREREQDATA, this);
    curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &CurlRequest::OnProgress);
    curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    return easy_;
}

bool CurlRequest::RoomFor(size_t n) {
    if (room_ < 0) return true;  // the file system does not say; a full disk fails the write
    const auto bytes = static_cast<int64_t>(n);
    room_ -= bytes;
    sinceMeasured_ += bytes;
    // Others write to the same disk: measure again now and then, and always near the end.
    if (room_ < kSpaceMargin || sinceMeasured_ >= kRemeasureBytes) {
        const int64_t now = lastFree_ = DataDirectory::FreeSpace(tempDir_);
        sinceMeasured_ = 0;
        if (now < 0) {
            room_ = -1;
            return true;
        }
        room_ = now - bytes;
    }
    return room_ >= kSpaceMargin;
}

size_t CurlRequest::OnWrite(char* data, size_t size, size_t count, void* self) {
    auto* r = static_cast<CurlRequest*>(self);
    const size_t n = size * count;
    r->lastActivity_ = Clock::now();
    r->received_ += static_cast<int64_t>(n);
    // Returning less than n makes curl stop with a write error.
    if (r->options_.maxBytes > 0 && r->received_ > r->options_.maxBytes) {
        r->cut_ = Cut::TooLarge;
        return 0;
    }
    if (r->fd_ < 0) {
        r->body_.append(data, n);
        return n;
    }
    if (!r->RoomFor(n)) {
        r->cut_ = Cut::NoSpace;
        return 0;
    }
    if (!DataDirectory::WriteAll(r->fd_, data, n)) {
        r->cut_ = Cut::WriteFailed;
        return 0;
    }
    return n;
}

size_t CurlRequest::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* r = static_cast<CurlRequest*>(self);
    const size_t n = size * count;
    r->lastActivity_ = Clock::now();
    // libcurl keeps no length when it refuses one as too large; the message wants it.
    const std::string_view line(data, n);
    if (line.rfind("HTTP/", 0) == 0) r->announced_ = -1;  // a new response (after a redirect)
    constexpr std::string_view kLength = "content-length:";
    if (line.size() > kLength.size() &&
        std::equal(kLength.begin(), kLength.end(), line.begin(),
                   [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); })) {
        const std::string value(line.substr(kLength.size()));
        char* end = nullptr;
        const long long v = std::strtoll(value.c_str(), &end, 10);
        if (end != value.c_str() && v >= 0) r->announced_ = v;
    }
    return n;
}

int CurlRequest::OnConnected(void* self, char*, char*, int, int) {
    auto* r = static_cast<CurlRequest*>(self);
    r->connected_ = true;
    r->lastActivity_ = Clock::now();
    return CURL_PREREQFUNC_OK;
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

bool CurlRequest::StallCheck(Clock::time_point now) {
    // Before the connection stands the connect time-out applies, not this.
    if (options_.stallSeconds <= 0 || !connected_ || cut_ != Cut::None) return false;
    if (now - lastActivity_ < std::chrono::seconds(options_.stallSeconds)) return false;
    cut_ = Cut::Stalled;
    return true;
}

std::string CurlRequest::SizeError() const {
    const std::string space =
        "the free space of " + tempDir_ + " (" + std::to_string(lastFree_) + " bytes free)";
    if (cut_ == Cut::TooLarge) {
        return "body larger than the limit of " + std::to_string(options_.maxBytes) + " bytes";
    }
    if (cut_ == Cut::NoSpace) return "body does not fit in " + space;
    // libcurl refuses a length it cannot hold before the header reaches us.
    if (announced_ < 0) return "Content-Length out of range";
    const std::string length = "Content-Length " + std::to_string(announced_);
    if (options_.maxBytes > 0 && announced_ > options_.maxBytes) {
        return length + " is over the limit of " + std::to_string(options_.maxBytes) + " bytes";
    }
    return length + " does not fit in " + space;
}

std::string CurlRequest::SchemeError(CURLcode code) const {
    // The first URL was checked before the transfer, so a refused protocol is a redirect's.
    char* next = nullptr;
    curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &next);
    if (!next) curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &next);
    const std::string scheme = next ? SchemeOf(next) : std::string();
    if (scheme.empty() || scheme == "http" || scheme == "https") {
        return errbuf_[0] ? errbuf_ : curl_easy_strerror(code);
    }
    return SchemeRefused("redirect to", scheme);
}

void CurlRequest::Finish(int curlCode) {
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status_);
    const auto code = static_cast<CURLcode>(curlCode);
    if (code != CURLE_OK) {
        if (aborted_.load(std::memory_order_relaxed)) {
            error_ = "aborted";
        } else if (cut_ == Cut::Stalled) {
            error_ = "no data received for " + std::to_string(options_.stallSeconds) + " s";
        } else if (cut_ == Cut::TooLarge || cut_ == Cut::NoSpace ||
                   code == CURLE_FILESIZE_EXCEEDED) {
            error_ = SizeError();
        } else if (cut_ == Cut::WriteFailed) {
            error_ = "cannot write " + options_.streamToPath;
        } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
            error_ = SchemeError(code);
        } else if (!connected_ && (code == CURLE_OPERATION_TIMEDOUT ||
                                   code == CURLE_COULDNT_CONNECT)) {
            // libcurl words a connect time-out differently from release to release and by
            // where it notices it; the reason leads.
            error_ = std::string("cannot connect: ") +
                     (errbuf_[0] ? errbuf_ : curl_easy_strerror(code));
        } else {
            error_ = errbuf_[0] ? errbuf_ : curl_easy_strerror(code);
        }
    } else if (status_ < 200 || status_ >= 300) {
        // Only a 2xx with a body is the file; a redirect curl did not follow is not.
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
