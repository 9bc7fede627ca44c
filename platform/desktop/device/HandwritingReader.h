#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/device/RecognitionItem.h"
#include "platform/desktop/device/TesseractReader.h"
#include "platform/services/RgbaImage.h"

namespace wl {

// Reads words written on paper in a camera picture: every line of text with its box in the
// picture's pixels. The paper's uneven light and its ruled lines are taken out first.
class HandwritingReader {
public:
    // Loads the recogniser's data on first use; false with the reason when it is missing.
    bool Read(const RgbaImage& picture, std::vector<RecognitionItem>& lines, std::string& error);
    // Drops what the recogniser keeps of the last picture.
    void Clear();

private:
    std::unique_ptr<TesseractReader> tesseract_;
};

}  // namespace wl
