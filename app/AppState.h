#pragma once

namespace wl {

// The class-level state the app keeps on purpose across scenes: the global settings (Global),
// the story catalogue and its caches (ResManager) and the content list (ContentsManager).
class AppState {
public:
    // Back to what a new process starts with (tests; the engine has its own Reset).
    static void ResetAll();
};

}  // namespace wl
