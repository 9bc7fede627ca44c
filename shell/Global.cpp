/*
 * Keeps process-wide settings in static members and wraps the device, network and toast services.
 * LoadConfig reads the language and the spell check from SettingsKeys, while SaveConfig writes
 * only the language. The service pointers may be null, and each method that uses one has a
 * fallback for that.
 */
#include "shell/Global.h"

#include <stdexcept>

#include "platform/engine/core/Log.h"
#include "platform/services/Device.h"
#include "platform/services/NetworkProbe.h"
#include "platform/services/Services.h"
#include "platform/services/Toast.h"
#include "shell/SettingsKeys.h"

namespace wl {

namespace {
constexpr const char* kDefaultPingHost = "www.baidu.com";
constexpr int kPingTimeoutMs = 3000;
constexpr int32_t kConnectTimeout = 30;
constexpr int32_t kStallTimeout = 60;
// 2 GiB is 2147483648, one more than int32_t can hold, so the shift has to be done in 64 bits.
constexpr int64_t kDownloadSizeLimit = int64_t{2} << 30;
std::string DefaultHost() {
    return "http://127.0.0.1:" + std::to_string(Global::kContentPort) + Global::kContentPath;
}
}  // namespace

// Built from compile-time constants, so it does not depend on the order in which other files
// initialize their statics.
std::string Global::host = DefaultHost();
Language Global::language = Language::CN;
std::string Global::activedSceneName;
bool Global::bASRValid = false;
bool Global::bOCRValid = false;
bool Global::bHuaweiAR = false;
bool Global::bSpellCheck = true;
int32_t Global::download_timeout = 0;
int32_t Global::connect_timeout = kConnectTimeout;
int32_t Global::stall_timeout = kStallTimeout;
int64_t Global::download_size_limit = kDownloadSizeLimit;
bool Global::bDownloadXml = false;
std::string Global::pingHost = kDefaultPingHost;

void Global::LoadConfig() {
    int32_t lang = SettingsKeys::Read(SettingsKeys::LANGUAGE_KEY);
    // Both 0 and -1 give CN and any other number EN, so an unexpected stored value still ends up
    // as a valid enum value.
    language = (lang == 0 || lang == -1) ? Language::CN : Language::EN;
    // Only a stored 1 turns spell check on; anything else replaces the initial true with false.
    bSpellCheck = SettingsKeys::Read(SettingsKeys::SPELL_CHECK) == 1;
    bASRValid = true;
}

void Global::SaveConfig() {
    SettingsKeys::Write(SettingsKeys::LANGUAGE_KEY, static_cast<int32_t>(language));
}

bool Global::isDeviceTablet() {
    int w = Services::device ? Services::device->ScreenWidth() : 0;
    int h = Services::device ? Services::device->ScreenHeight() : 0;
    // Width over height: 1536x2048 gives 0.75, a tablet, and 1080x1920 gives 0.5625, a phone. A
    // missing device or zero height gives 0, so a phone.
    float r = h != 0 ? static_cast<float>(w) / static_cast<float>(h) : 0.f;
    Log::Info("W = {0}, H = {1}, r = {2}", w, h, r);
    if (r >= 0.6f) {
        Log::Info("Pad");
        return true;
    }
    Log::Info("Phone");
    return false;
}

bool Global::isNetworkValid() {
    if (!Services::network) return true;
    try {
        if (Services::network->Ping(pingHost, kPingTimeoutMs) == PingStatus::Success) {
            Log::Info("网络连接信号正常");
            return true;
        }
        Log::Info("网络连接无信号");
        return false;
    } catch (const std::exception& e) {
        Log::Info(std::string("网络连接信号异常") + e.what());
        // An exception counts as a valid network; only a ping that returns a status other than
        // Success reports false.
        return true;
    }
}

void Global::ToastText(const std::string& text) {
    if (Services::toast) Services::toast->Show(text);
}

// Mirrors the initializers above, so a new static member or a changed default needs the same edit
// here.
void Global::ResetToDefaults() {
    host = DefaultHost();
    language = Language::CN;
    activedSceneName.clear();
    bASRValid = false;
    bOCRValid = false;
    bHuaweiAR = false;
    bSpellCheck = true;
    download_timeout = 0;
    connect_timeout = kConnectTimeout;
    stall_timeout = kStallTimeout;
    download_size_limit = kDownloadSizeLimit;
    bDownloadXml = false;
    pingHost = kDefaultPingHost;
}

}  // namespace wl
