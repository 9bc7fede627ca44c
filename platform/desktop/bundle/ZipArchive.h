#pragma once
#include <memory>
#include <string>

#include "platform/engine/bundle/Archive.h"

struct zip;
struct zip_source;

namespace wl {

// A zip file (or zip bytes in memory) read with libzip. The directory is read and checked for
// consistency when it opens; entries inflate on demand with the checksum checked at their end.
// Only stored and deflated entries without encryption are taken, so a bundle reads the same on
// every platform. One thread at a time.
class ZipArchive : public Archive {
public:
    ~ZipArchive() override;
    static Result<std::unique_ptr<Archive>> OpenFile(const std::string& path,
                                                     const ArchiveLimits& limits);
    static Result<std::unique_ptr<Archive>> OpenBytes(std::string bytes,
                                                      const ArchiveLimits& limits);

protected:
    Result<void> Inflate(size_t index, uint64_t budget, std::vector<uint8_t>& out) override;

private:
    ZipArchive(zip* archive, std::unique_ptr<std::string> bytes, const ArchiveLimits& limits);
    static Result<std::unique_ptr<Archive>> Take(zip* archive, std::unique_ptr<std::string> bytes,
                                                 const ArchiveLimits& limits);
    zip* zip_;
    std::unique_ptr<std::string> bytes_;  // the archive itself when it came from memory
};

}  // namespace wl
