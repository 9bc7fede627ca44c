// The zip reader on arbitrary bytes: open, check the listing, inflate every entry, under limits
// small enough to keep each run short. Nothing may crash, hang or inflate past its budget.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/desktop/bundle/ZipArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wl::ArchiveLimits limits;
    limits.maxEntries = 64;
    limits.maxEntryBytes = 4u << 20;
    limits.maxTotalBytes = 8u << 20;
    limits.ratioFloorBytes = 64u << 10;
    auto opened = wl::ZipArchive::OpenBytes(std::string(reinterpret_cast<const char*>(data), size),
                                            limits);
    if (!opened) return 0;
    wl::Archive& archive = **opened;
    (void)archive.ListingProblems();
    for (size_t i = 0; i < archive.entries().size(); ++i) {
        auto read = archive.Read(i);
        if (read && read->size() != archive.entries()[i].size) __builtin_trap();
    }
    if (archive.bytesRead() > limits.maxTotalBytes + (64u << 10)) __builtin_trap();
    return 0;
}
