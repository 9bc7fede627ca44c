/*
 * Turns the catalogue text into a list of stories, all or nothing: the first bad entry fails the
 * whole parse and no partial list is returned.
 */
#include "content/StoryData.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace wl {

Result<StoryData> StoryData::FromJson(const std::string& text) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return Failure(e.what());
    }
    if (!j.is_object()) return Failure("catalogue is not a JSON object");
    StoryData data;
    auto it = j.find("story");
    // An object without "story" counts as a valid, empty catalogue.
    if (it == j.end()) return data;
    if (!it->is_array()) return Failure("\"story\" is not an array");
    for (size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& entry = (*it)[i];
        const std::string where = "story entry " + std::to_string(i + 1) + ": ";
        if (!entry.is_object()) return Failure(where + "not an object");
        try {
            data.story.push_back(entry.get<StoryItemData>());
        } catch (const nlohmann::json::exception& e) {
            return Failure(where + e.what());
        } catch (const std::out_of_range& e) {
            // TakeNumber throws this type, which is not one of the JSON library's own exceptions,
            // so it needs a separate catch.
            return Failure(where + e.what());
        }
    }
    return data;
}

}  // namespace wl
