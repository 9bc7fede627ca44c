#include "content/StoryData.h"

#include <nlohmann/json.hpp>

namespace wl {

Result<StoryData> StoryData::FromJson(const std::string& text) {
    try {
        const nlohmann::json j = nlohmann::json::parse(text);
        if (!j.is_object()) return Failure("catalogue is not a JSON object");
        auto it = j.find("story");
        if (it != j.end()) {
            if (!it->is_array()) return Failure("\"story\" is not an array");
            for (const auto& entry : *it) {
                if (!entry.is_object()) return Failure("a story entry is not an object");
            }
        }
        return j.get<StoryData>();
    } catch (const nlohmann::json::exception& e) {
        return Failure(e.what());
    }
}

void from_json(const nlohmann::json& j, StoryData& data) {
    data.story.clear();
    auto it = j.find("story");
    if (it != j.end()) it->get_to(data.story);
}

}  // namespace wl
