#pragma once
#include <mutex>
#include <vector>

#include "scan/OcrResult.h"

namespace wl {

// The items a recognition listener collects: added and emptied on the plug-in's threads,
// copied whole when a picture is complete, so the main thread decides on a list of its own.
class OcrResultList {
public:
    void Add(OcrResult item);
    void Clear();
    std::vector<OcrResult> Copy() const;
    size_t Size() const;

private:
    mutable std::mutex mutex_;
    std::vector<OcrResult> items_;
};

}  // namespace wl
