#include "platform/desktop/device/LetterToyReader.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <opencv2/imgproc.hpp>

namespace wl {
namespace {

// The tiles' letters side by side, as one line of text: the line recogniser reads letters in
// company better than alone. Each tile's stretch of the line is remembered.
struct Line {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    std::vector<std::pair<int, int>> spans;
};

Line Compose(const std::vector<LetterTileFinder::Tile>& tiles) {
    Line line;
    const int pad = 20;
    int h = 0;
    for (const auto& t : tiles) h = std::max(h, t.glyphHeight);
    if (tiles.empty()) return line;
    const int gap = h / 4;
    int w = 2 * pad;
    for (const auto& t : tiles) w += t.glyphWidth + gap;
    line.width = w;
    line.height = h + 2 * pad;
    line.pixels.assign(size_t(line.width) * line.height, 255);
    int x = pad;
    for (const auto& t : tiles) {
        for (int y = 0; y < t.glyphHeight; ++y)
            std::copy_n(&t.glyph[size_t(y) * t.glyphWidth], t.glyphWidth,
                        &line.pixels[size_t(y + pad) * line.width + x]);
        line.spans.emplace_back(x, x + t.glyphWidth);
        x += t.glyphWidth + gap;
    }
    return line;
}

// How sure the readings of a looked-for tile must be, on the whole.
constexpr float kSureProbe = 0.5f;
// A bar's shape counts as two sure readings.
constexpr float kBarConfidence = 0.9f;

bool IsLetter(const std::string& s) { return s.size() == 1 && std::isalpha(static_cast<unsigned char>(s[0])); }

// What a reading votes for: its letter in either case, with capital I and small l one bar
// (the row's case tells them apart afterwards).
char Vote(const std::string& s) {
    char c = s[0];
    if (c == 'I' || c == 'l') return '|';
    return char(std::tolower(static_cast<unsigned char>(c)));
}

// Letters whose small and capital forms differ in shape, so they tell a row's case.
bool ShowsCase(char c) {
    return std::string("cosuvwxzIl").find(c) == std::string::npos &&
           std::string("COSUVWXZ").find(c) == std::string::npos;
}

// A letter that is one straight stroke, capital I or small l in most faces: the recogniser
// reads a lone bar poorly, its shape says enough.
bool IsBar(const LetterTileFinder::Tile& t) {
    cv::Mat glyph(t.glyphHeight, t.glyphWidth, CV_8U, const_cast<uint8_t*>(t.glyph.data()));
    cv::Mat ink = glyph < 128;
    std::vector<std::vector<cv::Point>> parts;
    cv::findContours(ink, parts, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    if (parts.size() != 1) return false;
    cv::RotatedRect r = cv::minAreaRect(parts[0]);
    float shortSide = std::min(r.size.width, r.size.height), longSide = std::max(r.size.width, r.size.height);
    return shortSide > 0 && longSide / shortSide >= 3.5f &&
           cv::contourArea(parts[0]) >= 0.8 * shortSide * longSide;
}

// The height of a cut-out letter's ink, in the glyph's rows (a glyph keeps its tile's height).
int InkHeight(const LetterTileFinder::Tile& t) {
    int top = -1, bottom = -1;
    for (int y = 0; y < t.glyphHeight; ++y) {
        const uint8_t* row = &t.glyph[size_t(y) * t.glyphWidth];
        if (std::find_if(row, row + t.glyphWidth, [](uint8_t v) { return v < 128; }) == row + t.glyphWidth)
            continue;
        if (top < 0) top = y;
        bottom = y;
    }
    return top < 0 ? 0 : bottom - top + 1;
}

}  // namespace

bool LetterToyReader::Read(const RgbaImage& picture, std::vector<RecognitionItem>& items,
                           std::string& error) {
    if (!tesseract_) tesseract_ = std::make_unique<TesseractReader>();
    if (!tesseract_->Load(error)) return false;
    std::vector<LetterTileFinder::Tile> tiles = finder_.Find(picture);
    std::sort(tiles.begin(), tiles.end(), [](const auto& a, const auto& b) { return a.x < b.x; });

    std::vector<std::vector<RecognitionItem>> votes(tiles.size());
    Line line = Compose(tiles);
    if (!tiles.empty()) {
        for (const RecognitionItem& symbol : tesseract_->ReadSymbols(line.pixels.data(), line.width, line.height, line.width, kLetters)) {
            float centre = symbol.x + symbol.w / 2;
            for (size_t i = 0; i < tiles.size(); ++i)
                if (centre >= line.spans[i].first - 4 && centre <= line.spans[i].second + 4) votes[i].push_back(symbol);
        }
    }
    for (size_t i = 0; i < tiles.size(); ++i) {
        // More than one letter in one tile's stretch is no reading of it.
        if (votes[i].size() > 1) votes[i].clear();
        const auto& t = tiles[i];
        for (auto mode : {TesseractReader::Mode::Character, TesseractReader::Mode::RawLine})
            votes[i].push_back(tesseract_->ReadOne(t.glyph.data(), t.glyphWidth, t.glyphHeight, t.glyphWidth, kLetters, mode));
        if (IsBar(t)) {
            RecognitionItem bar;
            bar.text = "I";
            bar.confidence = kBarConfidence;
            votes[i].push_back(bar);
            votes[i].push_back(bar);
        }
    }
    items.clear();
    std::vector<size_t> used;  // the tile of each item
    for (size_t i = 0; i < tiles.size(); ++i) {
        std::map<char, int> count;
        for (const auto& v : votes[i])
            if (IsLetter(v.text)) ++count[Vote(v.text)];
        const RecognitionItem* best = nullptr;
        int bestCount = 0;
        float confidence = 0;
        // The first reading (the line's) wins a tie.
        for (const auto& v : votes[i]) {
            if (!IsLetter(v.text)) continue;
            int c = count[Vote(v.text)];
            if (c > bestCount) best = &v, bestCount = c;
        }
        if (!best) continue;
        for (const auto& v : votes[i])
            if (IsLetter(v.text) && Vote(v.text) == Vote(best->text))
                confidence += v.confidence / float(bestCount);
        // A tile looked for in a gap, not seen, needs readings that agree and are sure.
        if (tiles[i].probed && (bestCount < 2 || confidence < kSureProbe)) continue;
        RecognitionItem item;
        item.text = best->text;
        item.confidence = confidence;
        item.x = tiles[i].x;
        item.y = tiles[i].y;
        item.w = tiles[i].w;
        item.h = tiles[i].h;
        items.push_back(std::move(item));
        used.push_back(i);
    }
    // A plain bar is a capital I or a small l: the row's other letters say which case it has,
    // by their shapes where they show it, else by their height (a capital stands as tall as
    // the bar, o, s or w in small letters stand lower).
    int upper = 0, lower = 0;
    std::vector<int> others;
    float bar = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        char c = items[i].text[0];
        if (c == 'I' || c == 'l') {
            bar = std::max(bar, float(InkHeight(tiles[used[i]])));
            continue;
        }
        others.push_back(InkHeight(tiles[used[i]]));
        if (ShowsCase(c)) (std::isupper(static_cast<unsigned char>(c)) ? upper : lower)++;
    }
    if (upper == lower && !others.empty()) {
        std::nth_element(others.begin(), others.begin() + others.size() / 2, others.end());
        if (float(others[others.size() / 2]) < 0.8f * bar) ++lower;
    }
    for (auto& item : items)
        if (item.text == "I" || item.text == "l") item.text = upper >= lower ? "I" : "l";
    return true;
}

void LetterToyReader::Unload() { tesseract_.reset(); }

}  // namespace wl
