#pragma once
#include <string>
#include <vector>

#include "content/StoryItemData.h"
#include "platform/engine/core/Result.h"

namespace wl {

// The story catalogue, in display order.
class StoryData {
public:
    std::vector<StoryItemData> story;

    // Fails, saying why and naming the entry, when the text is not JSON of this shape: an
    // object whose "story" is an array of objects with correctly typed members, each number
    // within the range of its field.
    static Result<StoryData> FromJson(const std::string& text);
};

}  // namespace wl
