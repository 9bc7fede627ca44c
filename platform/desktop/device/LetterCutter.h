#pragma once
#include <cstdint>
#include <opencv2/core.hpp>
#include <vector>

namespace wl {

// Cuts one letter toy's letter out of a camera picture: the tile's face, turned upright, with
// the letter told from the face by colour, as black on white at one height (a small letter
// stays small beside a capital), the sides cut to the letter.
class LetterCutter {
public:
    // The tile at centre with edge directions u and v (unit vectors, u nearest the picture's
    // x axis) and side in the picture's pixels. Empty when the tile holds no letter in its
    // middle. roughness says how far the face strays from one smoothly lit colour (the median
    // distance of its lightness from a plane): small on a toy, large on wood grain.
    static std::vector<uint8_t> Cut(const cv::Mat& rgb, cv::Point2f centre, cv::Point2f u,
                                    cv::Point2f v, float side, int& glyphWidth,
                                    int& glyphHeight, float& roughness);
    // Otsu's level between the two kinds of a grey picture, kept within lowest..highest (a
    // picture of one kind has no real level).
    static int OtsuLevel(const cv::Mat& grey, int lowest, int highest);
};

}  // namespace wl
