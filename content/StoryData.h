#pragma once
#include <optional>
#include <string>
#include <vector>

#include "content/StoryItemData.h"

namespace wl {

// The story catalogue, in display order.
class StoryData {
public:
    std::vector<StoryItemData> story;

    // No catalogue (and the reason in error, naming the entry) when the text is not JSON of
    // this shape: an object whose "story" is an array of objects with correctly typed members,
    // each number within the range of its field.
    static std::optional<StoryData> FromJson(const std::string& text, std::string* error = nullptr);
};

}  // namespace wl
