#include "platform/desktop/device/FileSettingsStore.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "platform/engine/core/Log.h"
#include "platform/services/DataDirectory.h"

namespace wl {
namespace {

// File layout: {"int": {key: number}, "text": {key: string}}. Two maps keep the types apart,
// the way the store is read: a key asked for with the other type is absent.
constexpr const char* kInts = "int";
constexpr const char* kTexts = "text";

void Parse(const std::string& bytes, std::map<std::string, int32_t>& ints,
           std::map<std::string, std::string>& texts) {
    nlohmann::json doc = nlohmann::json::parse(bytes);  // throws on torn or garbage text
    if (!doc.is_object()) throw std::runtime_error("top level is not an object");
    for (auto& [name, section] : doc.items()) {
        if (name != kInts && name != kTexts)
            throw std::runtime_error("unknown section \"" + name + "\"");
        if (!section.is_object())
            throw std::runtime_error("section \"" + name + "\" is not an object");
    }
    if (auto it = doc.find(kInts); it != doc.end()) {
        for (auto& [key, v] : it->items()) {
            if (!v.is_number_integer())
                throw std::runtime_error("integer \"" + key + "\" is not an integer");
            bool fits = v.is_number_unsigned()
                            ? v.get<uint64_t>() <= uint64_t{INT32_MAX}
                            : v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
            if (!fits) throw std::runtime_error("integer \"" + key + "\" is out of range");
            auto n = v.get<int64_t>();
            ints[key] = static_cast<int32_t>(n);
        }
    }
    if (auto it = doc.find(kTexts); it != doc.end()) {
        for (auto& [key, v] : it->items()) {
            if (!v.is_string()) throw std::runtime_error("text \"" + key + "\" is not a string");
            texts[key] = v.get<std::string>();
        }
    }
}

}  // namespace

FileSettingsStore::FileSettingsStore(std::string directory)
    : path_(DataDirectory(std::move(directory)).PathOf(kFileName)) {
    Load();
}

void FileSettingsStore::Load() {
    std::string bytes;
    if (!DataDirectory::ReadFile(path_, bytes)) {
        if (errno != ENOENT)
            Log::Warning("Settings file unreadable, starting from defaults: {0}",
                         std::string(std::strerror(errno)));
        return;  // a fresh installation has no file yet
    }
    std::map<std::string, int32_t> ints;
    std::map<std::string, std::string> texts;
    try {
        Parse(bytes, ints, texts);
    } catch (const std::exception& e) {
        // Keep the damaged file for a look later; only the latest one is kept.
        std::string aside = path_ + kDamagedSuffix;
        if (std::rename(path_.c_str(), aside.c_str()) != 0) std::remove(path_.c_str());
        Log::Warning("Settings file damaged, starting from defaults: {0}", std::string(e.what()));
        return;
    }
    ints_ = std::move(ints);
    texts_ = std::move(texts);
}

void FileSettingsStore::Write() {
    nlohmann::json doc = {{kInts, nlohmann::json::object()}, {kTexts, nlohmann::json::object()}};
    for (auto& [k, v] : ints_) doc[kInts][k] = v;
    for (auto& [k, v] : texts_) doc[kTexts][k] = v;
    // Invalid UTF-8 in a text is replaced rather than refused: a key must never be lost.
    std::string bytes = doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    bytes.push_back('\n');
    pending_ = !DataDirectory::WriteFileAtomic(path_, bytes);
    if (pending_) Log::Warning("Settings file could not be written: {0}", path_);
}

int32_t FileSettingsStore::GetInt(const std::string& key, int32_t absent) const {
    auto it = ints_.find(key);
    return it == ints_.end() ? absent : it->second;
}

std::string FileSettingsStore::GetString(const std::string& key, const std::string& absent) const {
    auto it = texts_.find(key);
    return it == texts_.end() ? absent : it->second;
}

void FileSettingsStore::SetInt(const std::string& key, int32_t value) {
    texts_.erase(key);  // a key holds one value of one type
    ints_[key] = value;
    Write();
}

void FileSettingsStore::SetString(const std::string& key, const std::string& value) {
    ints_.erase(key);
    texts_[key] = value;
    Write();
}

bool FileSettingsStore::HasKey(const std::string& key) const {
    return ints_.count(key) != 0 || texts_.count(key) != 0;
}

void FileSettingsStore::DeleteKey(const std::string& key) {
    if (ints_.erase(key) + texts_.erase(key) == 0) return;
    Write();
}

bool FileSettingsStore::Save() {
    if (pending_) Write();
    return !pending_;
}

}  // namespace wl
