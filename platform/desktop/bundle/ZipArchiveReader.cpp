/*
 * Forwards both ways of opening an archive to ZipArchive's static methods, so code holding an
 * ArchiveReader can open zips without naming libzip.
 */
#include "platform/desktop/bundle/ZipArchiveReader.h"

#include "platform/desktop/bundle/ZipArchive.h"

namespace wl {

Result<std::unique_ptr<Archive>> ZipArchiveReader::OpenFile(const std::string& path,
                                                            const ArchiveLimits& limits) const {
    return ZipArchive::OpenFile(path, limits);
}

Result<std::unique_ptr<Archive>> ZipArchiveReader::OpenBytes(std::string bytes,
                                                             const ArchiveLimits& limits) const {
    // Moved rather than copied, because the opened archive goes on to own these bytes.
    return ZipArchive::OpenBytes(std::move(bytes), limits);
}

}  // namespace wl
