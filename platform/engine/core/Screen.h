#pragma once

namespace wl {

// The current engine's drawing surface size in pixels, set by the platform layer (window,
// device profile).
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace wl
