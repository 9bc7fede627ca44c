/*
 * Fetches files into the data directory, one routine per download. A download call only starts its
 * routine; the routine turns the file name into a full path through TargetOf, starts a request
 * that streams to that path, waits for it and reports through the callback. A refused name or
 * missing service ends it before a request exists. RequestGuard holds the request in the routine's
 * own frame, so destroying the routine also stops the transfer. CreateFile stands apart and writes
 * bytes already in memory.
 */
#include "content/ResourceServer.h"

#include <exception>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/HttpClient.h"
#include "platform/services/HttpRequest.h"
#include "platform/services/Services.h"
#include "shell/Global.h"

namespace wl {

namespace {

// The manifest and the word list are small text files; a server that sends more is broken.
constexpr int64_t kPlainDownloadLimit = int64_t{16} << 20;

// The limits every download runs under, from the settings.
HttpGetOptions Limits(const std::string& target, int timeoutSeconds, int64_t maxBytes) {
    HttpGetOptions o;
    o.timeoutSeconds = timeoutSeconds;
    // Negative settings become 0 here, so -5 is passed on as 0. timeoutSeconds goes through as
    // given, so StoryDownload clamps its own value first.
    o.connectTimeoutSeconds = Global::connect_timeout > 0 ? Global::connect_timeout : 0;
    o.stallSeconds = Global::stall_timeout > 0 ? Global::stall_timeout : 0;
    o.maxBytes = maxBytes > 0 ? maxBytes : 0;
    o.streamToPath = target;
    return o;
}

// A routine stopped with its component (scene change) must not let the transfer land later.
struct RequestGuard {
    std::shared_ptr<HttpRequest> request;
    ~RequestGuard() {
        // A finished request is left alone, so normal exits pass through without effect. The null
        // test covers StoryDownload, which drops its request early.
        if (request && !request->IsDone()) request->Abort();
    }
};

}  // namespace

std::string ResourceServer::TargetOf(const std::string& fileName) {
    if (!DataDirectory::IsSafeName(fileName)) {
        Log::Error("[ResourceServer] refused file name \"{0}\": it would leave the data directory",
                   fileName);
        return {};
    }
    // Both routines use Services::http right after a non-empty result without testing it again, so
    // this check has to come before the return of a path.
    if (!Services::files || !Services::http) {
        Log::Error("[ResourceServer] no data directory or HTTP service");
        return {};
    }
    return Services::files->PathOf(fileName);
}

void ResourceServer::LogFailure(const std::string& fileName, const std::string& error) {
    Log::Error("[ResourceServer] {0} - {1}", fileName, error);
}

void ResourceServer::DownloadXML(const std::string& url, const std::string& fileName,
                                 float /*version*/, DoneCallback onProgress) {
    StartCoroutine(PlainDownload(url, fileName, std::move(onProgress)));
}

void ResourceServer::DownloadFile(const std::string& url, const std::string& fileName,
                                  DoneCallback onProgress) {
    StartCoroutine(PlainDownload(url, fileName, std::move(onProgress)));
}

void ResourceServer::DownloadFromUrl(Content info, ProgressCallback onProgress) {
    StartCoroutine(StoryDownload(std::move(info), std::move(onProgress)));
}

// The parameters are taken by value so that they live in the coroutine frame; references to the
// caller's strings could dangle after the first suspension.
Routine ResourceServer::PlainDownload(std::string url, std::string fileName,
                                      DoneCallback callback) {
    const std::string target = TargetOf(fileName);
    if (target.empty()) {
        if (callback) callback(false);
        co_return;
    }
    RequestGuard guard{Services::http->Get(url, Limits(target, 0, kPlainDownloadLimit))};
    HttpRequest* request = guard.request.get();
    if (!request->IsDone()) {
        const WaitUntil done{[request] { return request->IsDone(); }};
        co_await done;
    }
    if (request->HasError()) {
        LogFailure(fileName, request->Error());
        if (callback) callback(false);
        co_return;
    }
    Log::Info("save to: {0}", target);
    if (callback) callback(true);
}

Routine ResourceServer::StoryDownload(Content info, ProgressCallback callback) {
    const std::string fileName = info.name;
    const std::string target = TargetOf(fileName);
    if (target.empty()) {
        info.progress = -1;
        if (callback) callback(info);
        co_return;
    }
    const int timeout = Global::download_timeout > 0 ? Global::download_timeout : 0;
    RequestGuard guard{
        Services::http->Get(info.url, Limits(target, timeout, Global::download_size_limit))};
    HttpRequest* request = guard.request.get();
    if (request->IsDone() && request->HasError()) {
        LogFailure(fileName, request->Error());
        info.progress = -1;
        if (callback) callback(info);
        co_return;
    }
    // The callback gets its own copy each time, so changing it does not affect the info kept here.
    // A request that is already done skips the loop and yields just the final call.
    while (!request->IsDone()) {
        info.progress = request->Progress();
        if (callback) callback(info);
        co_await NextFrame{};
    }
    if (request->HasError()) {
        LogFailure(fileName, request->Error());
        info.progress = -1;
    } else {
        info.progress = 1;
    }
    // The routine gives up its hold on the request before the last callback runs; the bare pointer
    // must not be used below this line.
    guard.request.reset();
    if (callback) callback(info);
}

bool ResourceServer::CreateFile(const std::string& pathName, std::string_view bytes, int length) {
    try {
        // substr would quietly shorten the data, so asking for 10 bytes of 8 is refused here
        // instead of writing a short file. A length of 0 passes and writes an empty one.
        if (length < 0 || static_cast<size_t>(length) > bytes.size()) {
            Log::Error("[ResourceServer] {0}: {1} bytes asked, {2} given", pathName, length,
                       bytes.size());
            return false;
        }
        if (!DataDirectory::WriteFileAtomic(pathName,
                                            std::string(bytes.substr(0, static_cast<size_t>(length))))) {
            Log::Error("[ResourceServer] cannot write {0}", pathName);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        Log::Error("[ResourceServer] {0}: {1}", pathName, e.what());
        return false;
    }
}

void ResourceServer::Register(Registry& r) { r.Class<ResourceServer>(); }

}  // namespace wl
