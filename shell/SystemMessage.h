#pragma once
#include <cstdint>
#include <string>

namespace wl {

// Hands a message to the quit scene: the type and text go to the settings store, the active
// scene is recorded in Global::activedSceneName, and "Quit" is loaded. Every writer and the
// quit panel go through here.
class SystemMessage {
public:
    static constexpr int32_t kFatal = 0;
    static constexpr int32_t kCameraPermission = 1;

    // All steps at once.
    static void Send(int32_t type, const std::string& text);
    // For writers that know the type at the moment of failure and the text a little later:
    // WriteType first, then Send(text).
    static void WriteType(int32_t type);
    // Writes the text, records the active scene and loads "Quit"; with no text to show the
    // app quits instead.
    static void Send(const std::string& text);

    static std::string ReadText();
    static int32_t ReadType();
};

}  // namespace wl
