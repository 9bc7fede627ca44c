#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/Permissions.h"

namespace wl {

class DeviceProfile;

// Permissions of a simulated device. Each permission has the answer the user gives when
// asked, from the profile's "permissions" object ({"android.permission.CAMERA": "granted" |
// "denied" | "denied-forever" | "granted-when-asked"}) and changed by scripts; a permission not
// named is granted. "granted-when-asked" is not held until a request, which the user grants.
class DesktopPermissions : public Permissions {
public:
    enum class Answer { Granted, Denied, DeniedForever, GrantedWhenAsked };

    DesktopPermissions() = default;
    // Throws std::runtime_error naming the entry when the profile's object does not fit.
    explicit DesktopPermissions(const DeviceProfile& profile);

    // "granted", "denied", "denied-forever", "granted-when-asked".
    static std::optional<Answer> ParseAnswer(std::string_view text);

    void SetAnswer(const std::string& permission, Answer answer);
    Answer AnswerFor(const std::string& permission) const;

    PermissionResult RequestPermission(const std::string& permission) override;
    bool HasPermission(const std::string& permission) const override;
    void OpenSettings() override;
    void RequestUserPermission(const std::string& permission) override;

    int settingsOpened() const { return settingsOpened_; }
    int dialogsShown() const { return dialogsShown_; }

private:
    std::map<std::string, Answer, std::less<>> answers_;
    int settingsOpened_ = 0;
    int dialogsShown_ = 0;
};

}  // namespace wl
