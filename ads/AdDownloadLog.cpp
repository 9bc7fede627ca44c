/*
 * Builds a listener whose callbacks ignore their arguments and at most write a log line, failure
 * as an error and the rest as information. They capture nothing, so one can be attached to any ad
 * and outlive the controller.
 */
#include "ads/AdDownloadLog.h"

#include "platform/engine/core/Log.h"

namespace wl {

AdDownloadListener AdDownloadLog::Listener() {
    AdDownloadListener l;
    // Idle is accepted without a log line.
    l.onIdle = [] {};
    l.onDownloadActive = [](int64_t, int64_t, const std::string&, const std::string&) {
        Log::Info("下载中，点击下载区域暂停");
    };
    l.onDownloadPaused = [](int64_t, int64_t, const std::string&, const std::string&) {
        Log::Info("下载暂停，点击下载区域继续");
    };
    l.onDownloadFailed = [](int64_t, int64_t, const std::string&, const std::string&) {
        Log::Error("下载失败，点击下载区域重新下载");
    };
    l.onDownloadFinished = [](int64_t, const std::string&, const std::string&) {
        Log::Info("下载完成，点击下载区域重新下载");
    };
    l.onInstalled = [](const std::string&, const std::string&) {
        Log::Info("安装完成，点击下载区域打开");
    };
    return l;
}

}  // namespace wl
