/*
 * Reads and writes settings through Services::settings, with the key and fallback taken from the
 * setting itself. Without a store a read gives the fallback and a write is dropped, so a value
 * written then does not come back.
 */
#include "shell/SettingsKeys.h"

#include <cmath>

#include "platform/services/Services.h"
#include "platform/services/SettingsStore.h"

namespace wl {

int32_t SettingsKeys::Read(const IntSetting& s) {
    return Services::settings ? Services::settings->GetInt(s.key, s.absent) : s.absent;
}

std::string SettingsKeys::Read(const TextSetting& s) {
    return Services::settings ? Services::settings->GetString(s.key, s.absent) : s.absent;
}

void SettingsKeys::Write(const IntSetting& s, int32_t value) {
    if (Services::settings) Services::settings->SetInt(s.key, value);
}

void SettingsKeys::Write(const TextSetting& s, const std::string& value) {
    if (Services::settings) Services::settings->SetString(s.key, value);
}

// 2.9 becomes 2 and -2.9 becomes -2; NaN and infinity give 0, since converting them to an integer
// is undefined.
int32_t SettingsKeys::PrizeToInt(float prize) {
    if (!std::isfinite(prize)) return 0;
    return static_cast<int32_t>(std::trunc(prize));
}

}  // namespace wl
