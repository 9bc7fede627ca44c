/*
 * Defines the shared service pointers, which stay null until something installs them, so
 * RgbTexture and ScreenRecording test a pointer before calling through it.
 */
#include "platform/services/Services.h"

namespace wl {
// Constant initialisation makes these null before any static object's constructor runs.
SettingsStore* Services::settings = nullptr;
Device* Services::device = nullptr;
Toast* Services::toast = nullptr;
NetworkProbe* Services::network = nullptr;
DataDirectory* Services::files = nullptr;
HttpClient* Services::http = nullptr;
Permissions* Services::permissions = nullptr;
ArLayer* Services::arLayer = nullptr;
MakerArEngine* Services::makerAr = nullptr;
ArCamera* Services::arCamera = nullptr;
Microphone* Services::microphone = nullptr;
JavaBridge* Services::java = nullptr;
AdSdk* Services::ads = nullptr;
JpegEncoder* Services::jpeg = nullptr;
ScreenRecorder* Services::recorder = nullptr;
}  // namespace wl
