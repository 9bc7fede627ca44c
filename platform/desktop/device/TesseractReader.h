#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/device/RecognitionItem.h"

namespace tesseract {
class TessBaseAPI;
}

namespace wl {

// One Tesseract engine (English, LSTM), used by one thread at a time. Pictures are 8-bit grey,
// rows top to bottom, dark text on a light ground.
class TesseractReader {
public:
    TesseractReader();
    ~TesseractReader();
    TesseractReader(const TesseractReader&) = delete;
    TesseractReader& operator=(const TesseractReader&) = delete;

    // Loads the language data; false (and the reason) when it is missing.
    bool Load(std::string& error);
    bool loaded() const { return loaded_; }
    // How a picture of one letter is looked at: as a character, or as a line of text.
    enum class Mode { Character, RawLine };
    // The picture's first character from the whitelist with its confidence; empty text when
    // nothing was read.
    RecognitionItem ReadOne(const uint8_t* grey, int width, int height, int stride,
                            const std::string& whitelist, Mode mode);
    // The picture as one line of text: each character with its box.
    std::vector<RecognitionItem> ReadSymbols(const uint8_t* grey, int width, int height, int stride,
                                             const std::string& whitelist);
    // Every text line of the picture, trimmed, with its box; lines that read as nothing are left out.
    std::vector<RecognitionItem> ReadLines(const uint8_t* grey, int width, int height, int stride,
                                           const std::string& whitelist);
    // Drops what the last picture left (its page layout and results).
    void Clear();

private:
    // Runs the recogniser on the picture in a page segmentation mode; false when it fails.
    bool Run(const uint8_t* grey, int width, int height, int stride, const std::string& whitelist, int mode);
    std::unique_ptr<tesseract::TessBaseAPI> api_;
    bool loaded_ = false;
};

}  // namespace wl
