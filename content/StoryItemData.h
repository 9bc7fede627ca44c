#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/engine/core/MathTypes.h"

namespace wl {

// One story of the built-in catalogue. version, downloaded and prize are overwritten from the
// content manifest.
class StoryItemData {
public:
    int id = 0;
    std::string title;
    std::string filename;
    std::string color;
    float prize = 0;
    std::string cellimage;
    std::string frame;
    std::string video;
    std::string titleimage;
    std::string summary;
    std::string detail;
    std::string author;
    float version = 0;
    bool downloaded = false;
    Color rgbaColor;

    // Parses color into rgbaColor (the parser's fallback when rejected).
    void Init();
    std::string ToString() const;
};

// Absent members keep their defaults; a member of the wrong type throws nlohmann's type_error,
// a number that does not fit its field std::out_of_range.
void from_json(const nlohmann::json& j, StoryItemData& item);

}  // namespace wl
