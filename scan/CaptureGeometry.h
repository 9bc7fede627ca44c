#pragma once

namespace wl {

// Which part of the screen a scan captures and where it lands in the capture buffer, in
// pixels with the origin at the bottom left. Handwriting leaves out the top rows of the screen
// (where the prompt and buttons are); letter toys put the whole screen in the middle of a
// square as wide as its larger side.
struct CaptureGeometry {
    static constexpr int kHandwritingTopRows = 300;

    int width = 0, height = 0;   // the screen rectangle copied, from (0, 0)
    int destX = 0, destY = 0;    // its corner in the buffer
    int bufferWidth = 0, bufferHeight = 0;

    static CaptureGeometry For(bool handwriting, int screenWidth, int screenHeight);
};

}  // namespace wl
