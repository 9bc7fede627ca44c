#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/Content.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"

namespace wl {

class HttpRequest;
class Registry;

// The download service: fetches files into the data directory, each download a routine of
// this component that never blocks the frame. Bodies stream to a temporary file beside the
// target and are renamed into place only when complete, so a failed download leaves the
// previous file as it was. Every download runs under the network limits of Global (connect
// time-out, stall time, and for stories the size limit); the manifest and the word list are
// capped at 16 MB.
class ResourceServer : public Component {
    WL_COMPONENT(ResourceServer, Component)
public:
    using DoneCallback = std::function<void(bool)>;
    using ProgressCallback = std::function<void(Content)>;

    // Plain downloads: the callback hears true once the file is in place, false otherwise.
    void DownloadXML(const std::string& url, const std::string& fileName, float version,
                     DoneCallback onProgress);
    void DownloadFile(const std::string& url, const std::string& fileName, DoneCallback onProgress);
    // Story download into D/info.name: a copy of info once per frame with its transfer
    // fraction, then 1 when saved or -1 on any failure.
    void DownloadFromUrl(Content info, ProgressCallback onProgress);

    // Writes the first length bytes atomically over pathName; false (logged) on failure.
    static bool CreateFile(const std::string& pathName, std::string_view bytes, int length);

    static void Register(Registry& r);

private:
    Routine PlainDownload(std::string url, std::string fileName, DoneCallback callback);
    Routine StoryDownload(Content info, ProgressCallback callback);
    // D/fileName, or empty (with an error log) when the name or the service is unusable.
    static std::string TargetOf(const std::string& fileName);
    static void LogFailure(const std::string& fileName, const std::string& error);
};

}  // namespace wl
