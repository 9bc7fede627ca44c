#pragma once
#include <map>
#include <string>

#include "platform/engine/bundle/Archive.h"

namespace wl {

// An archive whose entries are already in memory: a bundle's source folder checked before it
// is packed, and tests. Entries are listed in name order.
class MemoryArchive : public Archive {
public:
    explicit MemoryArchive(std::map<std::string, std::string> files, ArchiveLimits limits = {});

protected:
    Result<void> Inflate(size_t index, uint64_t budget, std::vector<uint8_t>& out) override;

private:
    std::map<std::string, std::string> files_;
};

}  // namespace wl
