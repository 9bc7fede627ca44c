#include "platform/desktop/device/LetterTileFinder.h"

#include <algorithm>
#include <cmath>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include "platform/desktop/device/LetterCutter.h"
#include "platform/desktop/device/TileCandidates.h"

namespace wl {
namespace {

// A looked-for tile counts only where its face is this flat (LetterCutter's roughness). A
// dark tile is rougher than a light one (noise weighs more in dark CIELAB lightness) and a
// probe's square, placed from its neighbours, may take in a ring on the face: 12 lets those
// through, while wood grain and patterns beside a row stay rougher or read as no sure letter.
constexpr float kFlatFace = 12.0f;

// The part of the picture that is not a uniform band: a square capture of a portrait screen
// has bands of one colour beside it.
cv::Rect ContentRegion(const cv::Mat& rgb) {
    const cv::Vec3b corner = rgb.at<cv::Vec3b>(0, 0);
    auto differs = [&](const cv::Vec3b& p) {
        return std::abs(p[0] - corner[0]) + std::abs(p[1] - corner[1]) + std::abs(p[2] - corner[2]) > 36;
    };
    const int step = 4;
    auto columnIsContent = [&](int x) {
        int n = 0;
        for (int y = 0; y < rgb.rows; y += step) n += differs(rgb.at<cv::Vec3b>(y, x));
        return n * step > rgb.rows / 50;
    };
    auto rowIsContent = [&](int y) {
        int n = 0;
        for (int x = 0; x < rgb.cols; x += step) n += differs(rgb.at<cv::Vec3b>(y, x));
        return n * step > rgb.cols / 50;
    };
    int left = 0, right = rgb.cols - 1, top = 0, bottom = rgb.rows - 1;
    while (left < right && !columnIsContent(left)) ++left;
    while (right > left && !columnIsContent(right)) --right;
    while (top < bottom && !rowIsContent(top)) ++top;
    while (bottom > top && !rowIsContent(bottom)) --bottom;
    // JPEG blocks smear a band's edge over up to 8 pixels.
    const int trim = 8;
    if (left > 0) left = std::min(left + trim, right);
    if (right < rgb.cols - 1) right = std::max(right - trim, left);
    if (top > 0) top = std::min(top + trim, bottom);
    if (bottom < rgb.rows - 1) bottom = std::max(bottom - trim, top);
    return cv::Rect(left, top, right - left + 1, bottom - top + 1);
}

}  // namespace

std::vector<LetterTileFinder::Tile> LetterTileFinder::Find(const RgbaImage& picture) const {
    // The pictures are small and each recogniser has its own thread already: OpenCV's own
    // worker pool would only contend with the other recogniser and the app.
    static const bool sequential = (cv::setNumThreads(0), true);
    (void)sequential;
    std::vector<Tile> tiles;
    if (picture.empty()) return tiles;
    cv::Mat rgba(picture.height, picture.width, CV_8UC4,
                 const_cast<uint8_t*>(picture.pixels.data()), picture.stride());
    cv::Mat rgb;
    cv::cvtColor(rgba, rgb, cv::COLOR_RGBA2RGB);
    const cv::Rect content = ContentRegion(rgb);
    const cv::Mat region = rgb(content);
    const double f = double(TileCandidates::kWorkSide) / std::max(region.cols, region.rows);
    cv::Mat small, lab;
    cv::resize(region, small, cv::Size(), f, f, cv::INTER_AREA);
    cv::cvtColor(small, lab, cv::COLOR_RGB2Lab);

    std::vector<TileSquare> kept = TileCandidates::Find(small, lab);
    auto cut = [&](const TileSquare& s, bool probe) {
        cv::Point2f centre(float(s.centre.x / f + content.x), float(s.centre.y / f + content.y));
        float side = float(s.side / f);
        Tile t;
        float roughness = 0;
        std::vector<uint8_t> glyph =
            LetterCutter::Cut(rgb, centre, s.u, s.v, side, t.glyphWidth, t.glyphHeight, roughness);
        // A looked-for tile lies wholly in the picture, with a flat face.
        const cv::Rect2f square(centre.x - side / 2, centre.y - side / 2, side, side);
        if (probe && (roughness > kFlatFace || (square & cv::Rect2f(content)) != square)) return false;
        if (glyph.empty()) return false;
        // The box around the turned square.
        float ex = (std::abs(s.u.x) + std::abs(s.v.x)) * side / 2;
        float ey = (std::abs(s.u.y) + std::abs(s.v.y)) * side / 2;
        t.x = centre.x - ex;
        t.y = centre.y - ey;
        t.w = 2 * ex;
        t.h = 2 * ey;
        t.probed = probe;
        t.glyph = std::move(glyph);
        tiles.push_back(std::move(t));
        return true;
    };
    std::vector<TileSquare> found;
    for (const TileSquare& s : kept)
        if (cut(s, false)) found.push_back(s);
    // The toys of one set are of one size: a square far from the others' size that still held
    // a letter is a part of a tile, or something else on the table.
    if (found.size() >= 3) {
        std::vector<float> sides;
        for (const TileSquare& s : found) sides.push_back(s.side);
        std::nth_element(sides.begin(), sides.begin() + sides.size() / 2, sides.end());
        const float typical = sides[sides.size() / 2];
        for (size_t i = found.size(); i-- > 0;)
            if (found[i].side < 0.6f * typical || found[i].side > 1.6f * typical) {
                found.erase(found.begin() + long(i));
                tiles.erase(tiles.begin() + long(i));
            }
    }
    for (const TileSquare& s : TileCandidates::Gaps(found)) cut(s, true);
    return tiles;
}

}  // namespace wl
