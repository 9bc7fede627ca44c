#include "platform/desktop/device/LetterTileFinder.h"

#include <algorithm>
#include <cmath>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#ifdef WL_TILE_DEBUG
void DebugDump(const char* name, const cv::Mat& m);
#endif
namespace wl {
namespace {

// The tiles are found on a copy whose longer side is this long (a tile is 20 to 80 pixels).
constexpr int kWorkSide = 640;
// The local table colour is the median over a window several tiles wide, on a copy a quarter
// of that size.
constexpr int kBackgroundShrink = 4;
constexpr int kBackgroundWindow = 41;
// A cut-out letter: the tile's inside (its rounded border and bevel left out) at this size,
// then a white margin.
constexpr int kGlyphInside = 96;
constexpr int kGlyphHeight = 64;
constexpr int kGlyphMargin = 12;
constexpr float kInset = 0.09f;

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

int OtsuAtLeast(const cv::Mat& distance, int lowest, int highest) {
    cv::Mat ignored;
    double t = cv::threshold(distance, ignored, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    return std::clamp(static_cast<int>(t), lowest, highest);
}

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

// The tile's colour where the letter is not: a plane per CIELAB channel fitted to a ring
// along the cut's edge (the face is lit unevenly), fitted again without the ring's pixels
// that lie far off it (bits of the letter).
cv::Mat FaceColour(const cv::Mat& lab) {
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

// The tile's letter, black on white, cut to its own box and scaled to kGlyphHeight with a
// white margin; empty when the tile holds none.
std::vector<uint8_t> CutLetter(const cv::Mat& rgb, cv::Point2f centre, cv::Point2f u,
                               cv::Point2f v, float side, int& glyphWidth, int& glyphHeight) {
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
    cv::Mat d = labF - FaceColour(lab);
    d = d.mul(d);
    std::vector<cv::Mat> ch;
    cv::split(d, ch);
    cv::Mat sum = ch[0] + ch[1] + ch[2];
    cv::sqrt(sum, sum);
    cv::Mat distance;
    sum.convertTo(distance, CV_8U);
    cv::Mat mask;
    cv::threshold(distance, mask, OtsuAtLeast(distance, 25, 120), 255, cv::THRESH_BINARY);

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
    cv::threshold(distance, mask, OtsuAtLeast(distance, 20, 70), 255, cv::THRESH_BINARY);
    cv::morphologyEx(mask, mask, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_ELLIPSE, {3, 3}));
    cv::morphologyEx(mask, mask, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_ELLIPSE, {5, 5}));
#ifdef WL_TILE_DEBUG
    DebugDump("distance", distance);
#endif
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

// A tile seen as a square: centre, side and edge directions, in the work copy's pixels.
struct Square {
    cv::Point2f centre, u, v;
    float side = 0;
};

// The squares of a blob's outline: one, or k in a row when k tiles lie edge to edge with no
// neck between them.
void AddSquares(const std::vector<cv::Point>& contour, float grow, float minSide, float maxSide,
                float fill, std::vector<Square>& out) {
    double area = cv::contourArea(contour);
    cv::RotatedRect r = cv::minAreaRect(contour);
    cv::Point2f u, v;
    float ul = 0, vl = 0;
    Axes(r, u, ul, v, vl);
#ifdef WL_TILE_DEBUG
    fprintf(stderr, "blob at %.0f,%.0f sides %.1f x %.1f fill %.2f (need %.2f)\n", r.center.x, r.center.y, ul, vl, area / (ul * vl), fill);
#endif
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
    const double f = double(kWorkSide) / std::max(region.cols, region.rows);
    cv::Mat small, lab;
    cv::resize(region, small, cv::Size(), f, f, cv::INTER_AREA);
    cv::cvtColor(small, lab, cv::COLOR_RGB2Lab);
    const float minSide = kWorkSide * 0.025f, maxSide = kWorkSide * 0.3f;

    // Two ways to see a tile: it differs from the table, or its face is a flat square inside
    // edges. Either finds tiles the other misses (a tile of the table's colour, a tile whose
    // edge fades into the table); where both see one, the larger square stands.
    std::vector<Square> squares;
    for (const auto& contour : Pieces(Foreground(lab), small, minSide))
        AddSquares(contour, 0, minSide, maxSide, 0.72f, squares);
    // The gradient spreads a face's edge over a few pixels.
    for (const auto& contour : Faces(lab, minSide)) AddSquares(contour, 3.5f, minSide, maxSide, 0.8f, squares);
    std::stable_sort(squares.begin(), squares.end(), [](const Square& a, const Square& b) { return a.side > b.side; });
    std::vector<Square> kept;
    for (const Square& s : squares) {
        bool seen = false;
        for (const Square& k : kept)
            if (std::hypot(s.centre.x - k.centre.x, s.centre.y - k.centre.y) < 0.5f * k.side) seen = true;
        if (!seen) kept.push_back(s);
    }
    for (const Square& s : kept) {
        cv::Point2f centre(float(s.centre.x / f + content.x), float(s.centre.y / f + content.y));
        float side = float(s.side / f);
        Tile t;
        std::vector<uint8_t> glyph = CutLetter(rgb, centre, s.u, s.v, side, t.glyphWidth, t.glyphHeight);
        if (glyph.empty()) continue;
        // The box around the turned square.
        float ex = (std::abs(s.u.x) + std::abs(s.v.x)) * side / 2;
        float ey = (std::abs(s.u.y) + std::abs(s.v.y)) * side / 2;
        t.x = centre.x - ex;
        t.y = centre.y - ey;
        t.w = 2 * ex;
        t.h = 2 * ey;
        t.glyph = std::move(glyph);
        tiles.push_back(std::move(t));
    }
    return tiles;
}

}  // namespace wl
