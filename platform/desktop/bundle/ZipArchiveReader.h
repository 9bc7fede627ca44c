#pragma once
#include "platform/engine/bundle/ArchiveReader.h"

namespace wl {

// The desktop's archive reader: zip files through libzip (ZipArchive).
class ZipArchiveReader : public ArchiveReader {
public:
    Result<std::unique_ptr<Archive>> OpenFile(const std::string& path,
                                              const ArchiveLimits& limits) const override;
    Result<std::unique_ptr<Archive>> OpenBytes(std::string bytes,
                                               const ArchiveLimits& limits) const override;
};

}  // namespace wl
