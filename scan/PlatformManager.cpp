/*
 * Picks one of two AR object trees from the device model and records the choice in
 * Global::bHuaweiAR, which ScanPanel reads to select its own back end. On the maker's branch Start
 * ends there. On the other, a delayed call starts a coroutine that checks availability, then
 * installs what is needed or reports a fatal message.
 */
#include "scan/PlatformManager.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "platform/services/ar/ArSession.h"
#include "shell/Global.h"
#include "shell/SystemMessage.h"

namespace wl {

namespace {

// The backward search stops at begin, so an all-blank string yields an empty one; " AbC " yields
// "abc". The lambdas take unsigned char because isspace and tolower are undefined for negative
// values.
std::string TrimmedLower(const std::string& s) {
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(s.begin(), s.end(), space);
    auto end = std::find_if_not(s.rbegin(), std::string::const_reverse_iterator(begin), space).base();
    std::string out(begin, end);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

void SetActive(const Handle<GameObject>& h, bool on) {
    if (GameObject* go = h.Get()) go->SetActive(on);
}

}  // namespace

bool PlatformManager::IsMakerDevice(const std::string& model) {
    // Matches anywhere in the name, not just at its start.
    return TrimmedLower(model).find("huawei") != std::string::npos;
}

void PlatformManager::Start() {
    Log::Info("PlatformManager::Start");
    const std::string model = TrimmedLower(Services::device ? Services::device->Model() : "");
    Log::Info("deviceModel = " + model);
    if (IsMakerDevice(model)) {
        Log::Info("PlatformManager::Start（HUAWEI AR）");
        // Set before either object is switched, so code woken by the activation already sees the
        // right back end.
        Global::bHuaweiAR = true;
        SetActive(crossPlatformAr, false);
        SetActive(huaweiAR, true);
        return;
    }
    Log::Info("PlatformManager::Start（" + ArSession::LayerName() + "）");
    Global::bHuaweiAR = false;
    SetActive(huaweiAR, false);
    SetActive(crossPlatformAr, true);
    // Scheduled by name: the string must stay equal to the Op name in Register.
    Invoke("CheckArAbility", kCheckDelay);
}

void PlatformManager::CheckArAbility() { StartCoroutine(CheckArAbilityRoutine()); }

Routine PlatformManager::CheckArAbilityRoutine() {
    Log::Info("检查是否支持" + ArSession::ServiceName());
    co_await ArSession::CheckAvailability();
    // The state is read only once the check has finished.
    switch (ArSession::state()) {
        case ArSessionState::NeedsInstall:
            co_await ArSession::Install();
            break;
        case ArSessionState::Unsupported:
            SystemMessage::Send(SystemMessage::kFatal, kUnsupportedMessage);
            break;
        default:
            break;
    }
}

void PlatformManager::Register(Registry& r) {
    r.Class<PlatformManager>()
        .Field("huaweiAR", &PlatformManager::huaweiAR)
        .Field("crossPlatformAr", &PlatformManager::crossPlatformAr)
        .Op("CheckArAbility", &PlatformManager::CheckArAbility);
}

}  // namespace wl
