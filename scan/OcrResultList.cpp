/*
 * Guards one vector with one mutex; each method holds the lock throughout, so a copy never catches
 * an item half added.
 */
#include "scan/OcrResultList.h"

#include <utility>

namespace wl {

void OcrResultList::Add(OcrResult item) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(item));
}

void OcrResultList::Clear() {
    std::lock_guard lock(mutex_);
    items_.clear();
}

std::vector<OcrResult> OcrResultList::Copy() const {
    std::lock_guard lock(mutex_);
    return items_;
}

size_t OcrResultList::Size() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

}  // namespace wl
