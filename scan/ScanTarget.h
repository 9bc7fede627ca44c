#pragma once
#include <string>

namespace wl {

// What a recognised picture is decided for: the word the child must scan and the controller's
// two answers to a picture (main thread only).
class ScanTarget {
public:
    virtual ~ScanTarget() = default;
    virtual const std::string& ScanWord() const = 0;
    // The word matched: plane search.
    virtual void ShowScanPanel() = 0;
    // No match, or recognition failed: back to the prompt.
    virtual void Reset() = 0;
};

}  // namespace wl
