#include "content/StoryData.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace wl {

std::optional<StoryData> StoryData::FromJson(const std::string& text, std::string* error) {
    const auto fail = [error](std::string why) -> std::optional<StoryData> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return fail(e.what());
    }
    if (!j.is_object()) return fail("catalogue is not a JSON object");
    StoryData data;
    auto it = j.find("story");
    if (it == j.end()) return data;
    if (!it->is_array()) return fail("\"story\" is not an array");
    for (size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& entry = (*it)[i];
        const std::string where = "story entry " + std::to_string(i + 1) + ": ";
        if (!entry.is_object()) return fail(where + "not an object");
        try {
            data.story.push_back(entry.get<StoryItemData>());
        } catch (const nlohmann::json::exception& e) {
            return fail(where + e.what());
        } catch (const std::out_of_range& e) {
            return fail(where + e.what());
        }
    }
    return data;
}

}  // namespace wl
