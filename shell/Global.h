#pragma once
#include <cstdint>
#include <string>

namespace wl {

enum class Language : int32_t { CN = 0, EN = 1 };

// Process-wide run-time settings and device services; lives through every scene change.
class Global {
public:
    // The built-in content server: loopback, this port and this path (the default host).
    static constexpr int kContentPort = 8212;
    static constexpr const char* kContentPath = "/magic/";

    static std::string host;
    static Language language;
    static std::string activedSceneName;
    static bool bASRValid;
    static bool bOCRValid;
    static bool bHuaweiAR;
    static bool bSpellCheck;
    static int32_t download_timeout;
    // Network limits of every download: seconds to establish a connection, seconds a connection
    // may stay silent, and the largest story file (bytes).
    static int32_t connect_timeout;
    static int32_t stall_timeout;
    static int64_t download_size_limit;
    static bool bDownloadXml;
    // Host pinged by isNetworkValid ("name" or "name:port").
    static std::string pingHost;

    static void LoadConfig();
    static void SaveConfig();
    static bool isDeviceTablet();
    static bool isNetworkValid();
    static void ToastText(const std::string& text);

    // Back to the values a new process starts with (tests).
    static void ResetToDefaults();
};

}  // namespace wl
