#pragma once
#include <map>
#include <string>

#include "platform/engine/core/Result.h"

namespace wl {

// Writes zip archives with libzip: bundles packed from their source folder, and test fixtures.
// Entries go in name order with one fixed time stamp, so the same files give the same bytes;
// pictures, sounds and videos that are compressed already are stored, the rest deflated.
class ZipWriter {
public:
    // The archive's bytes. Names are taken as given (the bundle reader checks them).
    static Result<std::string> Build(const std::map<std::string, std::string>& files);
    // Build, then write to path through a temporary file beside it renamed into place, so the
    // path holds the old archive or the whole new one, never a part.
    static Result<void> WriteAtomic(const std::string& path,
                                    const std::map<std::string, std::string>& files);
    // True for names whose bytes deflate gains nothing on (.png, .jpg, .mp4, .ogg, ...).
    static bool StoredAsIs(const std::string& name);
};

}  // namespace wl
