#include "platform/desktop/device/TesseractReader.h"

#include <dlfcn.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

namespace wl {
namespace {

std::string Trim(const char* text) {
    std::string s = text ? text : "";
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Tesseract spreads a recognition over an OpenMP team whose threads spin while they wait; on a
// busy machine (many processes, few cores) the spinning starves the work and one small picture
// took over a minute. Pictures here are small: the calling thread alone does it, asked through
// the runtime Tesseract itself loaded (no OpenMP dependency of our own).
void OneOpenMpThreadHere() {
    using SetInt = void (*)(int);
    static const auto threads =
        reinterpret_cast<SetInt>(::dlsym(RTLD_DEFAULT, "omp_set_num_threads"));
    // Tesseract asks for its team size outright in places; with dynamic teams the runtime
    // gives fewer threads the busier the machine is.
    static const auto dynamic = reinterpret_cast<SetInt>(::dlsym(RTLD_DEFAULT, "omp_set_dynamic"));
    if (threads) threads(1);
    if (dynamic) dynamic(1);
}

}  // namespace

TesseractReader::TesseractReader() : api_(std::make_unique<tesseract::TessBaseAPI>()) {}

TesseractReader::~TesseractReader() {
    if (loaded_) api_->End();
}

bool TesseractReader::Load(std::string& error) {
    if (loaded_) return true;
    // The packaged data's own place (null), English, the LSTM recogniser.
    if (api_->Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY) != 0) {
        error = "Tesseract English data not found";
        return false;
    }
    // Quiet: no debug file, no dictionary (the words are toys' letters and children's words).
    api_->SetVariable("debug_file", "/dev/null");
    api_->SetVariable("load_system_dawg", "0");
    api_->SetVariable("load_freq_dawg", "0");
    api_->SetVariable("user_defined_dpi", "300");
    loaded_ = true;
    return true;
}

bool TesseractReader::Run(const uint8_t* grey, int width, int height, int stride,
                          const std::string& whitelist, int mode) {
    if (!loaded_) return false;
    OneOpenMpThreadHere();
    api_->SetPageSegMode(static_cast<tesseract::PageSegMode>(mode));
    api_->SetVariable("tessedit_char_whitelist", whitelist.c_str());
    api_->SetImage(grey, width, height, 1, stride);
    return api_->Recognize(nullptr) == 0;
}

namespace {

RecognitionItem Item(tesseract::ResultIterator& it, tesseract::PageIteratorLevel level) {
    RecognitionItem item;
    std::unique_ptr<char[]> text(it.GetUTF8Text(level));
    item.text = Trim(text.get());
    item.confidence = it.Confidence(level) / 100.0f;
    int l = 0, t = 0, r = 0, b = 0;
    if (it.BoundingBox(level, &l, &t, &r, &b)) {
        item.x = float(l);
        item.y = float(t);
        item.w = float(r - l);
        item.h = float(b - t);
    }
    return item;
}

}  // namespace

RecognitionItem TesseractReader::ReadOne(const uint8_t* grey, int width, int height, int stride,
                                         const std::string& whitelist, Mode mode) {
    int psm = mode == Mode::Character ? tesseract::PSM_SINGLE_CHAR : tesseract::PSM_RAW_LINE;
    if (!Run(grey, width, height, stride, whitelist, psm)) return {};
    std::unique_ptr<tesseract::ResultIterator> it(api_->GetIterator());
    if (!it || it->Empty(tesseract::RIL_SYMBOL)) return {};
    return Item(*it, tesseract::RIL_SYMBOL);
}

std::vector<RecognitionItem> TesseractReader::ReadSymbols(const uint8_t* grey, int width,
                                                          int height, int stride,
                                                          const std::string& whitelist) {
    std::vector<RecognitionItem> symbols;
    if (!Run(grey, width, height, stride, whitelist, tesseract::PSM_SINGLE_LINE)) return symbols;
    std::unique_ptr<tesseract::ResultIterator> it(api_->GetIterator());
    if (!it || it->Empty(tesseract::RIL_SYMBOL)) return symbols;
    do {
        RecognitionItem s = Item(*it, tesseract::RIL_SYMBOL);
        if (!s.text.empty()) symbols.push_back(std::move(s));
    } while (it->Next(tesseract::RIL_SYMBOL));
    return symbols;
}

std::vector<RecognitionItem> TesseractReader::ReadLines(const uint8_t* grey, int width,
                                                        int height, int stride,
                                                        const std::string& whitelist) {
    std::vector<RecognitionItem> lines;
    if (!Run(grey, width, height, stride, whitelist, tesseract::PSM_SPARSE_TEXT)) return lines;
    std::unique_ptr<tesseract::ResultIterator> it(api_->GetIterator());
    if (!it || it->Empty(tesseract::RIL_TEXTLINE)) return lines;
    do {
        RecognitionItem line = Item(*it, tesseract::RIL_TEXTLINE);
        // Lines carry no confidence for their callers.
        line.confidence = 0;
        if (!line.text.empty()) lines.push_back(std::move(line));
    } while (it->Next(tesseract::RIL_TEXTLINE));
    return lines;
}

void TesseractReader::Clear() {
    if (loaded_) api_->Clear();
}

}  // namespace wl
