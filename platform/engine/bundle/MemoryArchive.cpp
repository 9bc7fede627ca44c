/*
 * Serves a map of names to byte strings as an archive: the constructor lists the entries and
 * Inflate copies their bytes out.
 */
#include "platform/engine/bundle/MemoryArchive.h"

#include <algorithm>
#include <cstddef>

namespace wl {

MemoryArchive::MemoryArchive(std::map<std::string, std::string> files, ArchiveLimits limits)
    : Archive(limits), files_(std::move(files)) {
    for (const auto& [name, bytes] : files_) entries_.push_back({name, bytes.size(), bytes.size()});
}

Result<void> MemoryArchive::Inflate(size_t index, uint64_t budget, std::vector<uint8_t>& out) {
    const std::string& bytes = files_.at(entries_.at(index).name);
    // An overrun shows in the size of out: with a budget of 10, a 25-byte entry gives 11.
    const auto n = static_cast<size_t>(std::min<uint64_t>(bytes.size(), budget + 1));
    out.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    return {};
}

}  // namespace wl
