#include "content/StoryData.h"

#include <nlohmann/json.hpp>

namespace wl {

std::optional<StoryData> StoryData::FromJson(const std::string& text, std::string* error) {
    const auto fail = [error](std::string why) -> std::optional<StoryData> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    try {
        const nlohmann::json j = nlohmann::json::parse(text);
        if (!j.is_object()) return fail("catalogue is not a JSON object");
        auto it = j.find("story");
        if (it != j.end()) {
            if (!it->is_array()) return fail("\"story\" is not an array");
            for (const auto& entry : *it) {
                if (!entry.is_object()) return fail("a story entry is not an object");
            }
        }
        return j.get<StoryData>();
    } catch (const nlohmann::json::exception& e) {
        return fail(e.what());
    }
}

void from_json(const nlohmann::json& j, StoryData& data) {
    data.story.clear();
    auto it = j.find("story");
    if (it != j.end()) it->get_to(data.story);
}

}  // namespace wl
