#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/desktop/ar/ArProfile.h"

namespace wl {

// One simulated device, read from JSON. The common keys are checked and kept as fields; the
// whole document stays available through Raw() for the services that read more of it
// (permissions, microphone).
class DeviceProfile {
public:
    // Checks the document; throws std::runtime_error naming `origin` when it does not fit.
    static DeviceProfile FromJson(const nlohmann::json& doc, const std::string& origin);
    static DeviceProfile FromFile(const std::string& path);
    // An existing file path is read; anything else must be the name of a built-in profile,
    // "<profilesDir>/<name>.json". Unknown names throw, listing the built-ins.
    static DeviceProfile Resolve(const std::string& nameOrFile, const std::string& profilesDir);
    // Names of the built-in profiles in profilesDir, sorted.
    static std::vector<std::string> BuiltInNames(const std::string& profilesDir);
    // Where the built-ins of this source tree live.
    static std::string ProfilesDir(const std::string& root);

    const std::string& Name() const { return name_; }
    int ScreenWidth() const { return width_; }
    int ScreenHeight() const { return height_; }
    const std::string& Model() const { return model_; }
    const std::string& DeviceName() const { return deviceName_; }
    const std::string& SystemLanguage() const { return systemLanguage_; }
    // The "ar" block: the AR world and what the AR back ends answer.
    const ArProfile& Ar() const { return ar_; }
    const nlohmann::json& Raw() const { return raw_; }
    // The folder of the profile's file (empty when it came from elsewhere): relative paths in
    // it start there.
    const std::string& Folder() const { return folder_; }

private:
    nlohmann::json raw_;
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    std::string model_;
    std::string deviceName_;
    std::string systemLanguage_;
    ArProfile ar_;
    std::string folder_;
};

}  // namespace wl
