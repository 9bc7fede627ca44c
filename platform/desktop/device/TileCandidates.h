#pragma once
#include <opencv2/core.hpp>
#include <vector>

namespace wl {

// A letter toy seen as a square: centre, side and edge directions (u nearest the picture's x
// axis, pointing right; v at right angles, pointing down), in the work copy's pixels.
struct TileSquare {
    cv::Point2f centre, u, v;
    float side = 0;
};

// Where the letter toys of a camera picture may be, on a copy of it whose longer side is
// kWorkSide: a tile differs from the table around it, or its face is a flat square inside
// edges; touching tiles are cut apart where they meet, or by a row's length.
class TileCandidates {
public:
    // A tile is then 20 to 80 pixels.
    static constexpr int kWorkSide = 640;

    // small: the work copy (RGB); lab: the same in CIELAB. The squares, largest first, none
    // inside another.
    static std::vector<TileSquare> Find(const cv::Mat& small, const cv::Mat& lab);
    // Where a row's tiles are missing: the tiles of a word lie at a steady pitch, so a gap of
    // about k pitches between two found tiles holds k - 1 more, and one more may lie a pitch
    // beyond each end.
    static std::vector<TileSquare> Gaps(std::vector<TileSquare> row);
};

}  // namespace wl
