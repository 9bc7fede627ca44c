/*
 * Plays the user's side of permission requests from a map of prepared answers. The profile fills
 * the map, SetAnswer changes it, and the requests and HasPermission read it through AnswerFor. A
 * request can also change the map: "granted-when-asked" becomes a lasting grant.
 */
#include "platform/desktop/device/DesktopPermissions.h"

#include <stdexcept>

#include "platform/desktop/device/DeviceProfile.h"
#include "platform/engine/core/Log.h"

namespace wl {

namespace {
const char* ResultName(PermissionResult r) {
    switch (r) {
        case PermissionResult::Granted: return "Granted";
        case PermissionResult::Denied: return "Denied";
        case PermissionResult::ShouldAsk: return "ShouldAsk";
    }
    // Reached only by a value outside the enum; the switch covers every named result.
    return "?";
}
}  // namespace

DesktopPermissions::DesktopPermissions(const DeviceProfile& profile) {
    const auto& raw = profile.Raw();
    auto it = raw.find("permissions");
    // A profile without the object leaves the map empty, so every permission counts as granted.
    if (it == raw.end()) return;
    if (!it->is_object())
        throw std::runtime_error("profile " + profile.Name() + ": \"permissions\" must be an object");
    for (auto e = it->begin(); e != it->end(); ++e) {
        std::optional<Answer> a;
        if (e.value().is_string()) a = ParseAnswer(e.value().get<std::string>());
        // An entry that is not a string leaves the answer unset and fails here just like an
        // unknown word.
        if (!a)
            throw std::runtime_error("profile " + profile.Name() + ": permission \"" + e.key() +
                                     "\" must be \"granted\", \"denied\", \"denied-forever\" or "
                                     "\"granted-when-asked\"");
        answers_[e.key()] = *a;
    }
}

std::optional<DesktopPermissions::Answer> DesktopPermissions::ParseAnswer(std::string_view text) {
    if (text == "granted") return Answer::Granted;
    if (text == "denied") return Answer::Denied;
    if (text == "denied-forever") return Answer::DeniedForever;
    if (text == "granted-when-asked") return Answer::GrantedWhenAsked;
    return std::nullopt;
}

void DesktopPermissions::SetAnswer(const std::string& permission, Answer answer) {
    answers_[permission] = answer;
}

DesktopPermissions::Answer DesktopPermissions::AnswerFor(const std::string& permission) const {
    auto it = answers_.find(permission);
    // The lookup uses find so that asking about an unnamed permission adds no entry.
    return it == answers_.end() ? Answer::Granted : it->second;
}

PermissionResult DesktopPermissions::RequestPermission(const std::string& permission) {
    PermissionResult r = PermissionResult::Granted;
    switch (AnswerFor(permission)) {
        case Answer::Granted: r = PermissionResult::Granted; break;
        // The names cross over here: Denied means the user may be asked again and gives ShouldAsk,
        // while only DeniedForever gives the result Denied.
        case Answer::Denied: r = PermissionResult::ShouldAsk; break;
        case Answer::DeniedForever: r = PermissionResult::Denied; break;
        case Answer::GrantedWhenAsked:
            r = PermissionResult::Granted;
            // Stored so that HasPermission, false until now, is true from this request on.
            answers_[permission] = Answer::Granted;
            break;
    }
    Log::Info("[Permissions] {0}: {1}", permission, ResultName(r));
    return r;
}

bool DesktopPermissions::HasPermission(const std::string& permission) const {
    // GrantedWhenAsked does not count as held, so the app still has a reason to ask.
    return AnswerFor(permission) == Answer::Granted;
}

void DesktopPermissions::OpenSettings() {
    // Only the visit is counted; a script that wants the user to change a permission there calls
    // SetAnswer.
    ++settingsOpened_;
    Log::Info("[Permissions] app settings page opened");
}

void DesktopPermissions::RequestUserPermission(const std::string& permission) {
    // Android shows no dialog for a held permission or one refused for good.
    const Answer a = AnswerFor(permission);
    // Both answers that pass lead to a dialog, but only GrantedWhenAsked changes: after one dialog
    // it is Granted, and a second request returns here. Denied shows a dialog every time.
    if (a != Answer::Denied && a != Answer::GrantedWhenAsked) return;
    ++dialogsShown_;
    Log::Info("[Permissions] dialog for {0}", permission);
    if (a == Answer::GrantedWhenAsked) answers_[permission] = Answer::Granted;
}

}  // namespace wl
