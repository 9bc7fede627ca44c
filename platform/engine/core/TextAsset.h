#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace wl {

// A built-in text or data file ("storycfg" finds storycfg.json).
class TextAsset {
public:
    static constexpr const char* kResourceKind = "TextAsset";
    static constexpr std::string_view kExtensions[] = {".json", ".csv", ".txt", ".xml", ".bytes"};

    std::string path;
    std::string file;
    std::string text;  // the file's bytes as they are (UTF-8 for text)

    std::span<const uint8_t> bytes() const {
        return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
    }

    static std::shared_ptr<TextAsset> LoadResource(const std::string& path);
    static std::shared_ptr<TextAsset> FromFile(const std::string& fullPath);
};

}  // namespace wl
