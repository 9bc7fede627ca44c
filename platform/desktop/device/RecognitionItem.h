#pragma once
#include <string>

namespace wl {

// One thing a recogniser read: a line of handwriting or one letter toy, with its box in the
// pixels of the picture it was given (x to the right, y down from the top row) and a
// confidence from 0 to 1 (0 for handwriting lines).
struct RecognitionItem {
    std::string text;
    float confidence = 0;
    float x = 0, y = 0, w = 0, h = 0;
};

}  // namespace wl
