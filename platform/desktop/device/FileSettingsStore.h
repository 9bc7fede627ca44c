#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "platform/services/SettingsStore.h"

namespace wl {

// The settings store as one JSON file, "settings.json", in a directory. Every change is written
// at once through DataDirectory::WriteFileAtomic, so a crash keeps the old or the new values.
// A damaged file is moved aside to "settings.json.damaged" and the store starts empty.
class FileSettingsStore : public SettingsStore {
public:
    static constexpr const char* kFileName = "settings.json";
    static constexpr const char* kDamagedSuffix = ".damaged";

    explicit FileSettingsStore(std::string directory);

    int32_t GetInt(const std::string& key, int32_t absent) const override;
    std::string GetString(const std::string& key, const std::string& absent) const override;
    void SetInt(const std::string& key, int32_t value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    // Retries a write that failed earlier; true when storage holds every change.
    bool Save() override;

    const std::string& FilePath() const { return path_; }

private:
    void Load();
    void Write();

    std::string path_;
    std::map<std::string, int32_t> ints_;
    std::map<std::string, std::string> texts_;
    bool pending_ = false;
};

}  // namespace wl
