#pragma once
#include <string>
#include <vector>

#include "platform/desktop/device/LetterTileFinder.h"
#include "platform/desktop/device/RecognitionItem.h"
#include "platform/desktop/device/TesseractReader.h"

namespace wl {

// Reads the letter toys of a camera picture: one item per tile, its letter, a confidence and
// the tile's box in the picture's pixels. The letters are read one by one and again side by
// side as a line, and each tile takes the letter most of those readings give.
class LetterToyReader {
public:
    static constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

    // Loads the recogniser's data on first use; false with the reason when it is missing.
    bool Read(const RgbaImage& picture, std::vector<RecognitionItem>& items, std::string& error);
    // The recogniser's memory goes until the next picture.
    void Unload();

private:
    LetterTileFinder finder_;
    std::unique_ptr<TesseractReader> tesseract_;
};

}  // namespace wl
