#include "platform/desktop/device/LetterCutter.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace wl {
namespace {

// A cut-out letter: the tile's inside (its rounded border and bevel left out) at this size,
// then scaled to kGlyphHeight with a white margin.
constexpr int kGlyphInside = 96;
constexpr int kGlyphHeight = 64;
constexpr int kGlyphMargin = 12;
constexpr float kInset = 0.09f;

// The tile's colour where the letter is not: a plane per CIELAB channel fitted to a ring
// along the cut's edge (the face is lit unevenly), fitted again without the ring's pixels
// that lie far off it (bits of the letter).
cv::Mat FaceColour(const cv::Mat& lab, float& roughness) {
    const int n = lab.cols, ring = n / 10;
    std::vector<cv::Point> at;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (x < ring || y < ring || x >= n - ring || y >= n - ring) at.emplace_back(x, y);
    cv::Mat face(lab.size(), CV_32FC3);
    for (int c = 0; c < 3; ++c) {
        std::vector<char> use(at.size(), 1);
        cv::Mat coef;
        for (int pass = 0; pass < 2; ++pass) {
            int rows = 0;
            for (char u : use) rows += u;
            cv::Mat a(rows, 3, CV_32F), b(rows, 1, CV_32F);
            for (size_t i = 0, r = 0; i < at.size(); ++i) {
                if (!use[i]) continue;
                a.at<float>(int(r), 0) = 1;
                a.at<float>(int(r), 1) = float(at[i].x) / n;
                a.at<float>(int(r), 2) = float(at[i].y) / n;
                b.at<float>(int(r), 0) = lab.at<cv::Vec3b>(at[i])[c];
                ++r;
            }
            cv::solve(a, b, coef, cv::DECOMP_QR);
            std::vector<float> off(at.size());
            for (size_t i = 0; i < at.size(); ++i)
                off[i] = std::abs(lab.at<cv::Vec3b>(at[i])[c] -
                                  (coef.at<float>(0) + coef.at<float>(1) * at[i].x / n +
                                   coef.at<float>(2) * at[i].y / n));
            std::vector<float> sorted = off;
            std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
            // How far the ring's colour strays from a plane: small on a toy's face, large on
            // wood grain or a pattern.
            if (c == 0) roughness = sorted[sorted.size() / 2];
            float limit = std::max(4.0f, 2.5f * sorted[sorted.size() / 2]);
            for (size_t i = 0; i < at.size(); ++i) use[i] = off[i] <= limit;
        }
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                face.at<cv::Vec3f>(y, x)[c] =
                    coef.at<float>(0) + coef.at<float>(1) * x / n + coef.at<float>(2) * y / n;
    }
    return face;
}

}  // namespace

std::vector<uint8_t> LetterCutter::Cut(const cv::Mat& rgb, cv::Point2f centre, cv::Point2f u,
                                       cv::Point2f v, float side, int& glyphWidth,
                                       int& glyphHeight, float& roughness) {
    const float inside = side * (1 - 2 * kInset);
    const float scale = inside / kGlyphInside;
    const float half = kGlyphInside / 2.0f;
    // Output pixel (i, j) samples centre + (u (i - half) + v (j - half)) * scale.
    cv::Mat map = (cv::Mat_<double>(2, 3) << u.x * scale, v.x * scale,
                   centre.x - (u.x + v.x) * half * scale, u.y * scale, v.y * scale,
                   centre.y - (u.y + v.y) * half * scale);
    cv::Mat crop;
    cv::warpAffine(rgb, crop, map, cv::Size(kGlyphInside, kGlyphInside),
                   cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    cv::GaussianBlur(crop, crop, cv::Size(3, 3), 0);
    cv::Mat lab;
    cv::cvtColor(crop, lab, cv::COLOR_RGB2Lab);
    cv::Mat labF;
    lab.convertTo(labF, CV_32FC3);
    cv::Mat d = labF - FaceColour(lab, roughness);
    d = d.mul(d);
    std::vector<cv::Mat> ch;
    cv::split(d, ch);
    cv::Mat sum = ch[0] + ch[1] + ch[2];
    cv::sqrt(sum, sum);
    cv::Mat distance;
    sum.convertTo(distance, CV_8U);
    cv::Mat mask;
    cv::threshold(distance, mask, OtsuLevel(distance, 25, 120), 255, cv::THRESH_BINARY);

    // Keep the letter's strokes; drop what touches the edge and is small beside them (bits of
    // the border or the table).
    cv::Mat labels, stats, centroids;
    int n = cv::connectedComponentsWithStats(mask, labels, stats, centroids, 8, CV_32S);
    int largest = 0;
    for (int i = 1; i < n; ++i) largest = std::max(largest, stats.at<int>(i, cv::CC_STAT_AREA));
    if (largest < kGlyphInside * kGlyphInside / 100) return {};
    cv::Mat letter = cv::Mat::zeros(mask.size(), CV_8U);
    for (int i = 1; i < n; ++i) {
        int x = stats.at<int>(i, cv::CC_STAT_LEFT), y = stats.at<int>(i, cv::CC_STAT_TOP);
        int w = stats.at<int>(i, cv::CC_STAT_WIDTH), h = stats.at<int>(i, cv::CC_STAT_HEIGHT);
        int area = stats.at<int>(i, cv::CC_STAT_AREA);
        bool edge = x == 0 || y == 0 || x + w == kGlyphInside || y + h == kGlyphInside;
        if (area * 12 < largest || (edge && area * 3 < largest)) continue;
        letter.setTo(255, labels == i);
    }
    cv::Rect box = cv::boundingRect(letter);
    // A toy's letter stands in the middle of its face and is not a sliver; what else is left
    // is a piece of the table or of a neighbour.
    const cv::Point2f middle(box.x + box.width / 2.0f, box.y + box.height / 2.0f);
    if (box.height < kGlyphInside / 4 || std::abs(middle.x - kGlyphInside / 2.0f) > kGlyphInside / 4.0f ||
        std::abs(middle.y - kGlyphInside / 2.0f) > kGlyphInside / 4.0f)
        return {};
    // The tile's whole height is kept, so a small letter stays small beside a capital and the
    // letters of a row share a baseline; only the sides are cut to the letter.
    const double k = double(kGlyphHeight) / kGlyphInside;
    cv::Mat scaled;
    cv::resize(letter(cv::Rect(box.x, 0, box.width, kGlyphInside)), scaled,
               cv::Size(std::max(1, int(std::lround(box.width * k))), kGlyphHeight), 0, 0, cv::INTER_AREA);
    glyphWidth = scaled.cols + 2 * kGlyphMargin;
    glyphHeight = kGlyphHeight + 2 * kGlyphMargin;
    cv::Mat glyph(glyphHeight, glyphWidth, CV_8U, cv::Scalar(255));
    cv::Mat inverted = 255 - scaled;
    inverted.copyTo(glyph(cv::Rect(kGlyphMargin, kGlyphMargin, scaled.cols, kGlyphHeight)));
    return std::vector<uint8_t>(glyph.begin<uint8_t>(), glyph.end<uint8_t>());
}

int LetterCutter::OtsuLevel(const cv::Mat& distance, int lowest, int highest) {
    cv::Mat ignored;
    double t = cv::threshold(distance, ignored, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    return std::clamp(static_cast<int>(t), lowest, highest);
}


}  // namespace wl
