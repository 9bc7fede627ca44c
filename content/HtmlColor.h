#pragma once
#include <string_view>

#include "platform/engine/core/MathTypes.h"

namespace wl {

// HTML colour notation: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex, any case) and the
// common colour names. Anything else is rejected.
class HtmlColor {
public:
    // Used when a text is rejected: opaque white, so a bad colour never hides a control.
    static constexpr Color kFallback{1, 1, 1, 1};

    // True and the colour in out; false leaves out unchanged.
    static bool TryParse(std::string_view text, Color& out);
};

}  // namespace wl
