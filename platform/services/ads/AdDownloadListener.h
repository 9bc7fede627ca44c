#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace wl {

// The download of an ad that installs an app. Each callback is called only when set.
struct AdDownloadListener {
    using Progress = std::function<void(int64_t totalBytes, int64_t currentBytes,
                                        const std::string& fileName, const std::string& appName)>;
    std::function<void()> onIdle;
    Progress onDownloadActive;
    Progress onDownloadPaused;
    Progress onDownloadFailed;
    std::function<void(int64_t totalBytes, const std::string& fileName,
                       const std::string& appName)> onDownloadFinished;
    std::function<void(const std::string& fileName, const std::string& appName)> onInstalled;
};

}  // namespace wl
