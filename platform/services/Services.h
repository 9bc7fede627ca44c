#pragma once

namespace wl {

class SettingsStore;
class Device;
class Toast;
class NetworkProbe;
class DataDirectory;
class HttpClient;
class Permissions;
class ArLayer;
class MakerArEngine;
class ArCamera;
class Microphone;
class JavaBridge;
class AdSdk;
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
    // AR back ends: the cross-platform layer, the device maker's engine, and the camera the
    // running one tracks.
    static ArLayer* arLayer;
    static MakerArEngine* makerAr;
    static ArCamera* arCamera;
    static Microphone* microphone;
    static JavaBridge* java;
    static AdSdk* ads;
    static JpegEncoder* jpeg;
    static ScreenRecorder* recorder;
};

}  // namespace wl
