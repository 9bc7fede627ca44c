#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/bundle/ArchiveLimits.h"
#include "platform/engine/core/Result.h"

namespace wl {

// An opened archive from outside (a story bundle's zip): its entries as the directory lists
// them, and their bytes read whole into memory, never onto disk. The checks that do not depend
// on the format live here; an implementation (libzip on the desktop) lists and inflates.
class Archive {
public:
    struct Entry {
        std::string name;   // as stored; directories end in '/'
        uint64_t size = 0;  // inflated, as the directory claims
        uint64_t compressedSize = 0;
        bool directory() const { return !name.empty() && name.back() == '/'; }
    };

    explicit Archive(ArchiveLimits limits) : limits_(limits) {}
    virtual ~Archive() = default;
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    const std::vector<Entry>& entries() const { return entries_; }
    const ArchiveLimits& limits() const { return limits_; }
    // The index of the file entry of that name, or -1.
    int64_t Find(std::string_view name) const;

    // Every problem of the listing, in entry order: names that are empty, absolute, contain
    // ".." or a backslash or a control character, are not UTF-8 or too long, a name twice, too
    // many entries, an entry or all of them together over the size limits, a claimed ratio of a
    // zip bomb. An archive with any of them is not read.
    std::vector<std::string> ListingProblems() const;
    // The same test for one name; empty when it is fine.
    static std::string NameProblem(std::string_view name, const ArchiveLimits& limits);

    // A whole file entry. Fails when the inflated bytes pass the entry's claimed size, the
    // entry limit, the bomb ratio or what is left of the total, when they fall short of the
    // claimed size, and on damaged data or a checksum mismatch.
    Result<std::vector<uint8_t>> Read(size_t index);
    // Inflated bytes read so far, over all entries.
    uint64_t bytesRead() const { return bytesRead_; }

protected:
    // The implementation's listing, set once when it opens, and what it found wrong with
    // entries in its own terms (encryption, a compression method it does not take).
    std::vector<Entry> entries_;
    std::vector<std::string> problems_;
    // Inflates entry index into out until its end, or stops once out holds more than budget
    // bytes (the caller then refuses the entry). Fails on damaged data, and at the end on a
    // mismatch of the format's own checksum.
    virtual Result<void> Inflate(size_t index, uint64_t budget, std::vector<uint8_t>& out) = 0;

private:
    ArchiveLimits limits_;
    uint64_t bytesRead_ = 0;
};

}  // namespace wl
