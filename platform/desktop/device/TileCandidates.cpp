#include "platform/desktop/device/TileCandidates.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

#include "platform/desktop/device/LetterCutter.h"

namespace wl {
namespace {

// The local table colour is the median over a window several tiles wide, on a copy a quarter
// of the work copy's size.
constexpr int kBackgroundShrink = 4;
constexpr int kBackgroundWindow = 41;

// The tile's two edge directions: u the one nearest the picture's x axis, pointing right, and
// v at right angles to it, pointing down.
void Axes(const cv::RotatedRect& r, cv::Point2f& u, float& uLength, cv::Point2f& v, float& vLength) {
    cv::Point2f p[4];
    r.points(p);
    cv::Point2f e1 = p[1] - p[0], e2 = p[2] - p[1];
    float l1 = std::hypot(e1.x, e1.y), l2 = std::hypot(e2.x, e2.y);
    bool firstIsU = std::abs(e1.x) / std::max(l1, 1e-3f) >= std::abs(e2.x) / std::max(l2, 1e-3f);
    cv::Point2f ue = firstIsU ? e1 : e2;
    uLength = firstIsU ? l1 : l2;
    vLength = firstIsU ? l2 : l1;
    if (ue.x < 0) ue = -ue;
    u = ue * (1.0f / std::max(uLength, 1e-3f));
    v = cv::Point2f(-u.y, u.x);
}

// Where the picture differs from the table around it: a median over a window several tiles
// wide is the table's local colour. Colour counts fully and so does being lighter than the
// table; being darker counts for less, since shadows and uneven light only darken.
cv::Mat Foreground(const cv::Mat& lab) {
    cv::Mat background;
    cv::resize(lab, background, cv::Size(), 1.0 / kBackgroundShrink, 1.0 / kBackgroundShrink,
               cv::INTER_AREA);
    cv::medianBlur(background, background, kBackgroundWindow);
    cv::resize(background, background, lab.size(), 0, 0, cv::INTER_LINEAR);
    cv::Mat distance(lab.size(), CV_8U);
    for (int y = 0; y < lab.rows; ++y) {
        const cv::Vec3b* p = lab.ptr<cv::Vec3b>(y);
        const cv::Vec3b* b = background.ptr<cv::Vec3b>(y);
        uint8_t* d = distance.ptr<uint8_t>(y);
        for (int x = 0; x < lab.cols; ++x) {
            float dl = float(p[x][0]) - b[x][0];
            float da = float(p[x][1]) - b[x][1], db = float(p[x][2]) - b[x][2];
            float wl = dl > 0 ? 0.8f : 0.35f;
            d[x] = cv::saturate_cast<uint8_t>(std::sqrt(wl * wl * dl * dl + da * da + db * db));
        }
    }
    cv::Mat mask;
    cv::threshold(distance, mask, LetterCutter::OtsuLevel(distance, 20, 70), 255, cv::THRESH_BINARY);
    cv::morphologyEx(mask, mask, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_ELLIPSE, {3, 3}));
    cv::morphologyEx(mask, mask, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_ELLIPSE, {5, 5}));
    return mask;
}

// The blobs of the mask that lie wholly inside the picture, each filled (a letter of the
// table's colour leaves a hole in its tile), then cut where tiles meet: tiles that touch, or
// that their shadows join, meet in a neck, so the cores far from any edge are one per tile,
// and each core grows back over its tile.
std::vector<std::vector<cv::Point>> Pieces(const cv::Mat& mask, const cv::Mat& rgb, float minSide) {
    std::vector<std::vector<cv::Point>> blobs;
    cv::findContours(mask, blobs, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    cv::Mat filled = cv::Mat::zeros(mask.size(), CV_8U);
    for (size_t i = 0; i < blobs.size(); ++i) {
        cv::Rect bound = cv::boundingRect(blobs[i]);
        if (bound.x <= 1 || bound.y <= 1 || bound.br().x >= mask.cols - 1 ||
            bound.br().y >= mask.rows - 1)
            continue;
        if (cv::contourArea(blobs[i]) < minSide * minSide) continue;
        cv::drawContours(filled, blobs, int(i), cv::Scalar(255), cv::FILLED);
    }
    cv::Mat depth;
    cv::distanceTransform(filled, depth, cv::DIST_L2, 3);
    cv::Mat blobLabels;
    int blobCount = cv::connectedComponents(filled, blobLabels, 8, CV_32S);
    std::vector<float> deepest(blobCount, 0.f);
    for (int y = 0; y < depth.rows; ++y)
        for (int x = 0; x < depth.cols; ++x)
            if (int b = blobLabels.at<int>(y, x)) deepest[b] = std::max(deepest[b], depth.at<float>(y, x));
    cv::Mat cores = cv::Mat::zeros(filled.size(), CV_8U);
    for (int y = 0; y < depth.rows; ++y)
        for (int x = 0; x < depth.cols; ++x)
            if (int b = blobLabels.at<int>(y, x); b && depth.at<float>(y, x) > 0.6f * deepest[b])
                cores.at<uint8_t>(y, x) = 255;
    cv::Mat seeds;
    int seedCount = cv::connectedComponents(cores, seeds, 8, CV_32S);
    // Seed 1 is the table; 0 the rest of the blobs, which the seeds grow over.
    seeds += 1;
    seeds.setTo(0, filled & ~cores);
    cv::watershed(rgb, seeds);
    std::vector<std::vector<cv::Point>> pieces;
    for (int s = 2; s <= seedCount; ++s) {
        cv::Mat piece = (seeds == s) & filled;
        std::vector<std::vector<cv::Point>> outline;
        cv::findContours(piece, outline, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
        if (outline.empty()) continue;
        pieces.push_back(*std::max_element(outline.begin(), outline.end(), [](auto& a, auto& b) {
            return cv::contourArea(a) < cv::contourArea(b);
        }));
    }
    return pieces;
}

// The squares of a blob's outline: one, or k in a row when k tiles lie edge to edge with no
// neck between them.
void AddSquares(const std::vector<cv::Point>& contour, float grow, float minSide, float maxSide,
                float fill, std::vector<TileSquare>& out) {
    double area = cv::contourArea(contour);
    cv::RotatedRect r = cv::minAreaRect(contour);
    cv::Point2f u, v;
    float ul = 0, vl = 0;
    Axes(r, u, ul, v, vl);
    if (area < fill * ul * vl) return;
    ul += 2 * grow;
    vl += 2 * grow;
    float shortSide = std::min(ul, vl), longSide = std::max(ul, vl);
    if (shortSide < minSide || shortSide > maxSide) return;
    float ratio = longSide / shortSide;
    int k = static_cast<int>(std::lround(ratio));
    // Tiles in a row lie a little apart, so a row is a little longer than k squares.
    if (k < 1 || k > 10 || (k == 1 && ratio > 1.35f)) return;
    cv::Point2f along = ul >= vl ? u : v;
    float step = longSide / k;
    for (int i = 0; i < k; ++i)
        out.push_back({r.center + along * (step * (i - (k - 1) / 2.0f)), u, v, std::min(step, shortSide)});
}

// Tile faces as regions of little change inside the edges around them: the toy's side, its
// shadow, the next tile. The table breaks up along its grain and pattern, and what is left of
// it runs off the picture.
std::vector<std::vector<cv::Point>> Faces(const cv::Mat& lab, float minSide) {
    cv::Mat smooth;
    cv::GaussianBlur(lab, smooth, cv::Size(5, 5), 0);
    cv::Mat gx, gy;
    cv::Sobel(smooth, gx, CV_32F, 1, 0, 3);
    cv::Sobel(smooth, gy, CV_32F, 0, 1, 3);
    cv::Mat g2 = gx.mul(gx) + gy.mul(gy);
    std::vector<cv::Mat> ch;
    cv::split(g2, ch);
    cv::Mat gradient = ch[0] + ch[1] + ch[2];
    cv::sqrt(gradient, gradient);
    cv::Mat gradient8;
    gradient.convertTo(gradient8, CV_8U, 0.5);
    std::vector<uint8_t> sample(gradient8.begin<uint8_t>(), gradient8.end<uint8_t>());
    std::nth_element(sample.begin(), sample.begin() + sample.size() / 2, sample.end());
    const int edgeLevel = std::max(14, 3 * int(sample[sample.size() / 2]));
    cv::Mat flat = gradient8 < edgeLevel;
    // Thin places in an edge would let a face run out into the table.
    cv::erode(flat, flat, cv::getStructuringElement(cv::MORPH_RECT, {3, 3}));
    cv::Mat labels, stats, centroids;
    int n = cv::connectedComponentsWithStats(flat, labels, stats, centroids, 4, CV_32S);
    std::vector<std::vector<cv::Point>> faces;
    for (int i = 1; i < n; ++i) {
        int x = stats.at<int>(i, cv::CC_STAT_LEFT), y = stats.at<int>(i, cv::CC_STAT_TOP);
        int w = stats.at<int>(i, cv::CC_STAT_WIDTH), h = stats.at<int>(i, cv::CC_STAT_HEIGHT);
        if (stats.at<int>(i, cv::CC_STAT_AREA) < minSide * minSide * 0.4f) continue;
        if (x <= 1 || y <= 1 || x + w >= flat.cols - 1 || y + h >= flat.rows - 1) continue;
        // The face with its letter's hole filled.
        cv::Mat piece = labels(cv::Rect(x, y, w, h)) == i;
        std::vector<std::vector<cv::Point>> outline;
        cv::findContours(piece, outline, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE, cv::Point(x, y));
        for (auto& o : outline) faces.push_back(std::move(o));
    }
    return faces;
}

}  // namespace

std::vector<TileSquare> TileCandidates::Find(const cv::Mat& small, const cv::Mat& lab) {
    const float minSide = kWorkSide * 0.025f, maxSide = kWorkSide * 0.3f;
    // Two ways to see a tile: it differs from the table, or its face is a flat square inside
    // edges. Either finds tiles the other misses (a tile of the table's colour, a tile whose
    // edge fades into the table); where both see one, the larger square stands.
    std::vector<TileSquare> squares;
    for (const auto& contour : Pieces(Foreground(lab), small, minSide))
        AddSquares(contour, 0, minSide, maxSide, 0.72f, squares);
    // The gradient spreads a face's edge over a few pixels.
    for (const auto& contour : Faces(lab, minSide)) AddSquares(contour, 3.5f, minSide, maxSide, 0.8f, squares);
    std::stable_sort(squares.begin(), squares.end(), [](const TileSquare& a, const TileSquare& b) { return a.side > b.side; });
    std::vector<TileSquare> kept;
    for (const TileSquare& s : squares) {
        bool seen = false;
        for (const TileSquare& k : kept)
            if (std::hypot(s.centre.x - k.centre.x, s.centre.y - k.centre.y) < 0.5f * k.side) seen = true;
        if (!seen) kept.push_back(s);
    }
    return kept;
}

std::vector<TileSquare> TileCandidates::Gaps(std::vector<TileSquare> row) {
    std::vector<TileSquare> probes;
    if (row.size() < 2) return probes;
    std::sort(row.begin(), row.end(), [](const TileSquare& a, const TileSquare& b) { return a.centre.x < b.centre.x; });
    std::vector<float> pitches;
    for (size_t i = 0; i + 1 < row.size(); ++i) {
        float d = float(cv::norm(row[i + 1].centre - row[i].centre));
        if (d < 1.6f * (row[i].side + row[i + 1].side) / 2) pitches.push_back(d);
    }
    float pitch = 0;
    if (!pitches.empty()) {
        std::nth_element(pitches.begin(), pitches.begin() + pitches.size() / 2, pitches.end());
        pitch = pitches[pitches.size() / 2];
    }
    for (size_t i = 0; i + 1 < row.size(); ++i) {
        const TileSquare& a = row[i];
        const TileSquare& b = row[i + 1];
        float side = (a.side + b.side) / 2;
        float step = pitch > 0 ? pitch : 1.15f * side;
        float d = float(cv::norm(b.centre - a.centre));
        // Only the gaps of a row: tiles of about one size, neither far above the other.
        if (std::abs(a.side - b.side) > 0.3f * side || std::abs(b.centre.y - a.centre.y) > d * 0.5f) continue;
        int missing = int(std::lround(d / step)) - 1;
        if (missing < 1 || missing > 3) continue;
        for (int k = 1; k <= missing; ++k) {
            float t = float(k) / float(missing + 1);
            probes.push_back({a.centre + (b.centre - a.centre) * t, a.u, a.v, side});
        }
    }
    // One more at each end of the row, a pitch on from its last tile.
    if (pitch > 0) {
        auto beyond = [&](const TileSquare& end, const TileSquare& next) {
            cv::Point2f away = end.centre - next.centre;
            away *= pitch / std::max(1e-3f, float(cv::norm(away)));
            probes.push_back({end.centre + away, end.u, end.v, end.side});
        };
        beyond(row.front(), row[1]);
        beyond(row.back(), row[row.size() - 2]);
    }
    return probes;
}

}  // namespace wl
