#pragma once

namespace wl {

// The scenes of the app, by their exact names.
class SceneNames {
public:
    static constexpr const char* Start = "Start";
    static constexpr const char* SelectStoryPad = "SelectStoryPad";
    static constexpr const char* SelectStoryPhone = "SelectStoryPhone";
    static constexpr const char* Story = "Story";
    static constexpr const char* Quit = "Quit";
};

}  // namespace wl
