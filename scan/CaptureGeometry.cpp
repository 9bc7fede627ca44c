#include "scan/CaptureGeometry.h"

#include <algorithm>

namespace wl {

CaptureGeometry CaptureGeometry::For(bool handwriting, int screenWidth, int screenHeight) {
    CaptureGeometry g;
    if (handwriting) {
        g.width = screenWidth;
        g.height = std::max(screenHeight - kHandwritingTopRows, 0);
        g.bufferWidth = g.width;
        g.bufferHeight = g.height;
        return g;
    }
    const int side = std::max(screenWidth, screenHeight);
    g.width = screenWidth;
    g.height = screenHeight;
    // Integer division: an odd difference leaves the extra pixel on the far side.
    g.destX = (side - screenWidth) / 2;
    g.destY = (side - screenHeight) / 2;
    g.bufferWidth = side;
    g.bufferHeight = side;
    return g;
}

}  // namespace wl
