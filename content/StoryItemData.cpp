#include "content/StoryItemData.h"

#include <nlohmann/json.hpp>

#include "content/HtmlColor.h"
#include "platform/engine/core/Log.h"

namespace wl {

namespace {

template <class T>
void Take(const nlohmann::json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it != j.end()) it->get_to(field);
}

}  // namespace

void StoryItemData::Init() {
    rgbaColor = HtmlColor::kFallback;
    if (!HtmlColor::TryParse(color, rgbaColor)) {
        Log::Warning("StoryItemData::Init bad colour \"{0}\" for {1}", color, title);
    }
}

std::string StoryItemData::ToString() const {
    return fmt::format("title:{0},prize:{1},imagepath:{2},", title, prize, cellimage);
}

void from_json(const nlohmann::json& j, StoryItemData& item) {
    Take(j, "id", item.id);
    Take(j, "title", item.title);
    Take(j, "filename", item.filename);
    Take(j, "color", item.color);
    Take(j, "prize", item.prize);
    Take(j, "cellimage", item.cellimage);
    Take(j, "frame", item.frame);
    Take(j, "video", item.video);
    Take(j, "titleimage", item.titleimage);
    Take(j, "summary", item.summary);
    Take(j, "detail", item.detail);
    Take(j, "author", item.author);
    Take(j, "version", item.version);
    Take(j, "downloaded", item.downloaded);
}

}  // namespace wl
