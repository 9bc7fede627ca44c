#pragma once
#include <string>

#include "platform/services/RgbaImage.h"

namespace wl {

// A picture sent across the Java bridge: Base64 text of JPEG (or PNG) bytes.
class Base64Picture {
public:
    // False, with the reason, when the text is not Base64 or the bytes are not a sound picture.
    static bool Decode(const std::string& text, RgbaImage& out, std::string& error);
};

}  // namespace wl
