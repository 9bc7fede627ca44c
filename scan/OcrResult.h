#pragma once
#include <string>

namespace wl {

// One recognised item: a handwriting line or one detected letter toy, with its box in the
// picture that was sent.
struct OcrResult {
    std::string text;
    std::string translate;  // left empty by the listeners
    float confidence = 0;   // 0 for handwriting lines
    float x = 0, y = 0, w = 0, h = 0;

    bool operator==(const OcrResult&) const = default;
};

}  // namespace wl
