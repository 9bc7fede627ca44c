#pragma once
#include <memory>
#include <string>

#include "platform/engine/bundle/Archive.h"
#include "platform/engine/core/Result.h"

namespace wl {

// Opens archives (zip). The engine stays free of a zip library: the platform installs its
// reader at startup (libzip on the desktop) and bundles open through whatever is installed.
// Install and Installed may be called from any thread; a load in flight keeps the reader it
// started with.
class ArchiveReader {
public:
    virtual ~ArchiveReader() = default;
    // Fails on a file that is missing, unreadable, truncated or not an archive, saying why.
    virtual Result<std::unique_ptr<Archive>> OpenFile(const std::string& path,
                                                      const ArchiveLimits& limits) const = 0;
    // The same for bytes in memory.
    virtual Result<std::unique_ptr<Archive>> OpenBytes(std::string bytes,
                                                       const ArchiveLimits& limits) const = 0;

    // Null uninstalls.
    static void Install(std::shared_ptr<const ArchiveReader> reader);
    static std::shared_ptr<const ArchiveReader> Installed();
};

}  // namespace wl
