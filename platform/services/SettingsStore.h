#pragma once
#include <cstdint>
#include <string>

namespace wl {

// Persistent key-value store of integers and texts; values survive an app restart.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual int32_t GetInt(const std::string& key, int32_t absent) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& absent) const = 0;
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Writes pending changes to storage; false when the write failed.
    virtual bool Save() = 0;
};

}  // namespace wl
