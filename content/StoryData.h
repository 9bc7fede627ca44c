#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "content/StoryItemData.h"
#include "platform/engine/core/Result.h"

namespace wl {

// The story catalogue, in display order.
class StoryData {
public:
    std::vector<StoryItemData> story;

    // Fails (saying why) when the text is not JSON of this shape: an object whose "story" is
    // an array of objects with correctly typed members.
    static Result<StoryData> FromJson(const std::string& text);
};

void from_json(const nlohmann::json& j, StoryData& data);

}  // namespace wl
