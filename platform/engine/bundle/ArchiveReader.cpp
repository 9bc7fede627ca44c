/*
 * Keeps one process-wide archive reader behind a mutex; Installed returns a shared pointer, so a
 * caller's reader outlives a later Install, and is null until one is installed.
 */
#include "platform/engine/bundle/ArchiveReader.h"

#include <mutex>

namespace wl {

namespace {
std::mutex& Lock() {
    static std::mutex m;
    return m;
}
std::shared_ptr<const ArchiveReader>& Slot() {
    static std::shared_ptr<const ArchiveReader> reader;
    return reader;
}
}  // namespace

void ArchiveReader::Install(std::shared_ptr<const ArchiveReader> reader) {
    std::lock_guard<std::mutex> lock(Lock());
    Slot() = std::move(reader);
}

std::shared_ptr<const ArchiveReader> ArchiveReader::Installed() {
    std::lock_guard<std::mutex> lock(Lock());
    return Slot();
}

}  // namespace wl
