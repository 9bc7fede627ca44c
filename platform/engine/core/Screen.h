#pragma once

namespace wl {

// Size of the drawing surface in pixels, set by the platform layer (window, device profile).
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int width, int height);

private:
    static int width_;
    static int height_;
};

}  // namespace wl
