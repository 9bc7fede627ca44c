#pragma once

namespace wl {

// The class-level state the app keeps on purpose across scenes: the global settings (Global),
// the story catalogue and its caches (ResManager), the content list (ContentsManager) and the
// ad slots and clock (AdSettings, AdGate).
class AppState {
public:
    // Back to what a new process starts with (tests; the engine has its own Reset).
    static void ResetAll();
};

}  // namespace wl
