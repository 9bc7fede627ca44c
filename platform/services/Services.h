#pragma once

namespace wl {

class SettingsStore;
class Device;
class Toast;
class NetworkProbe;
class DataDirectory;
class HttpClient;
class Permissions;
class JavaBridge;
class ArLayer;
class MakerArEngine;
class ArCamera;
class JpegEncoder;
class ScreenRecorder;

// Where the app reaches its device services. The platform layer installs them at startup;
// the pointers are not owned here.
struct Services {
    static SettingsStore* settings;
    static Device* device;
    static Toast* toast;
    static NetworkProbe* network;
    static DataDirectory* files;
    static HttpClient* http;
    static Permissions* permissions;
    static JavaBridge* java;
    // AR back ends: the cross-platform layer, the device maker's engine, and the camera the
    // running one tracks.
    static ArLayer* arLayer;
    static MakerArEngine* makerAr;
    static ArCamera* arCamera;
    static JpegEncoder* jpeg;
    static ScreenRecorder* recorder;
};

}  // namespace wl
