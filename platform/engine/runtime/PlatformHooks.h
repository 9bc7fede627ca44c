#pragma once
#include <cstdint>
#include <vector>

namespace wl {

// What the platform does at fixed points of every frame: window events, drawing, presenting.
// The engine owns its platform hooks and destroys them only after the scene, so no component
// outlives the window, sound or video output it plays on.
class PlatformHooks {
public:
    virtual ~PlatformHooks() = default;
    // First in a frame: window events become input feeds.
    virtual void BeginFrame() {}
    // After the main-thread tasks, before the end-of-frame waits: the scene is drawn.
    virtual void Render() {}
    // Last in a frame, after the scene switch: the picture is shown, sound follows the players.
    virtual void EndFrame() {}
    // The picture on screen now (drawn for the purpose), three bytes a pixel with rows from
    // the bottom up: the origin at the bottom left, as screen points are. False where the
    // platform draws nothing.
    virtual bool ReadScreenPixels(std::vector<uint8_t>& rgb, int& width, int& height) {
        (void)rgb, (void)width, (void)height;
        return false;
    }
};

}  // namespace wl
