#include "platform/desktop/device/HandwritingReader.h"

#include <algorithm>
#include <cctype>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

namespace wl {
namespace {

// Ink as black on white: the light's slow changes divided out, then a threshold between
// paper and ink, with long horizontal strokes (the paper's ruling) taken away.
cv::Mat Ink(const RgbaImage& picture, double& scale) {
    // As for the letter toys: the recogniser's own thread does the work, not OpenCV's pool.
    static const bool sequential = (cv::setNumThreads(0), true);
    (void)sequential;
    cv::Mat rgba(picture.height, picture.width, CV_8UC4,
                 const_cast<uint8_t*>(picture.pixels.data()), picture.stride());
    cv::Mat grey;
    cv::cvtColor(rgba, grey, cv::COLOR_RGBA2GRAY);
    // Written words are large in a camera picture; a smaller copy reads as well and faster.
    scale = std::min(1.0, 1200.0 / std::max(grey.cols, grey.rows));
    if (scale < 1.0) cv::resize(grey, grey, cv::Size(), scale, scale, cv::INTER_AREA);
    cv::Mat paper;
    cv::morphologyEx(grey, paper, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_RECT, {31, 31}));
    cv::GaussianBlur(paper, paper, cv::Size(31, 31), 0);
    cv::Mat flat;
    cv::divide(grey, paper, flat, 255.0);
    cv::Mat ink;
    cv::threshold(flat, ink, 0, 255, cv::THRESH_BINARY_INV | cv::THRESH_OTSU);
    cv::Mat rules;
    cv::morphologyEx(ink, rules, cv::MORPH_OPEN,
                     cv::getStructuringElement(cv::MORPH_RECT, {std::max(40, ink.cols / 8), 1}));
    ink -= rules;
    cv::morphologyEx(ink, ink, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, {2, 2}));
    return 255 - ink;
}

// Letters such as o, s and z have one shape in both cases and differ only in size, which one
// word alone does not show: one of them reads as lower case where the letters after it are.
void SettleCase(std::string& line) {
    static const std::string kSameShape = "COSUVWXZ";
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        if (kSameShape.find(line[i]) == std::string::npos) continue;
        if (std::islower(static_cast<unsigned char>(line[i + 1])))
            line[i] = char(std::tolower(static_cast<unsigned char>(line[i])));
    }
}

}  // namespace

bool HandwritingReader::Read(const RgbaImage& picture, std::vector<RecognitionItem>& lines,
                             std::string& error) {
    if (!tesseract_) tesseract_ = std::make_unique<TesseractReader>();
    if (!tesseract_->Load(error)) return false;
    lines.clear();
    if (picture.empty()) return true;
    double scale = 1.0;
    cv::Mat ink = Ink(picture, scale);
    static const std::string kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz ";
    lines = tesseract_->ReadLines(ink.data, ink.cols, ink.rows, int(ink.step), kLetters);
    for (auto& l : lines) {
        SettleCase(l.text);
        l.x = float(l.x / scale);
        l.y = float(l.y / scale);
        l.w = float(l.w / scale);
        l.h = float(l.h / scale);
    }
    return true;
}

void HandwritingReader::Clear() {
    if (tesseract_) tesseract_->Clear();
}

}  // namespace wl
