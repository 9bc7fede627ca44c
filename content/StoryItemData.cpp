/*
 * Fills one story from a JSON object, member by member, checking each number against the range of
 * its field. The JSON library calls from_json for get<StoryItemData>(). That leaves rgbaColor
 * alone, so Init has to run afterwards to turn the colour text into a colour.
 */
#include "content/StoryItemData.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "content/HtmlColor.h"
#include "platform/engine/core/Log.h"

namespace wl {

namespace {

template <class T>
void Take(const nlohmann::json& j, const char* key, T& field) {
    // Only a missing key keeps the default. A null counts as present and makes get_to throw for a
    // string or bool.
    auto it = j.find(key);
    if (it != j.end()) it->get_to(field);
}

// A number must fit its field: converting one that does not (an id of 1.1e21) is undefined.
template <class T>
void TakeNumber(const nlohmann::json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it == j.end()) return;
    const auto fail = [&](const char* why) {
        throw std::out_of_range(fmt::format("\"{}\" {} {}", key, it->dump(), why));
    };
    // Text or null in a number's place throws the same std::out_of_range as a value that does not
    // fit.
    if (!it->is_number()) fail("is not a number");
    if (it->is_number_float()) {
        const double v = it->template get<double>();
        constexpr double lo = static_cast<double>(std::numeric_limits<T>::lowest());
        constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
        // An integral field takes the whole part, which must fit; hi + 1 is exact for int.
        const bool fits = std::is_integral_v<T> ? v > lo - 1 && v < hi + 1 : v >= lo && v <= hi;
        // For an int, 2147483647.9 fits and becomes 2147483647, while 2147483648.0 is refused.
        if (!std::isfinite(v) || !fits) fail("is out of range");
        field = static_cast<T>(v);
    } else if (it->is_number_unsigned()) {
        const auto v = it->template get<uint64_t>();
        // The comparison is made in 64 bits before the cast, so 3000000000 is refused for an int
        // instead of wrapping. A float field takes the number rounded to its precision.
        if (std::is_integral_v<T> && v > static_cast<uint64_t>(std::numeric_limits<T>::max()))
            fail("is out of range");
        field = static_cast<T>(v);
    } else {
        const auto v = it->template get<int64_t>();
        if (std::is_integral_v<T> && (v < static_cast<int64_t>(std::numeric_limits<T>::lowest()) ||
                                      v > static_cast<int64_t>(std::numeric_limits<T>::max())))
            fail("is out of range");
        field = static_cast<T>(v);
    }
}

}  // namespace

void StoryItemData::Init() {
    // A bad colour is logged as a warning and is not reported to the caller.
    rgbaColor = HtmlColor::kFallback;
    if (!HtmlColor::TryParse(color, rgbaColor)) {
        Log::Warning("StoryItemData::Init bad colour \"{0}\" for {1}", color, title);
    }
}

std::string StoryItemData::ToString() const {
    return fmt::format("title:{0},prize:{1},imagepath:{2},", title, prize, cellimage);
}

void from_json(const nlohmann::json& j, StoryItemData& item) {
    TakeNumber(j, "id", item.id);
    Take(j, "title", item.title);
    Take(j, "filename", item.filename);
    Take(j, "color", item.color);
    TakeNumber(j, "prize", item.prize);
    Take(j, "cellimage", item.cellimage);
    Take(j, "frame", item.frame);
    Take(j, "video", item.video);
    Take(j, "titleimage", item.titleimage);
    Take(j, "summary", item.summary);
    Take(j, "detail", item.detail);
    Take(j, "author", item.author);
    TakeNumber(j, "version", item.version);
    Take(j, "downloaded", item.downloaded);
}

}  // namespace wl
