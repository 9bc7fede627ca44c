#pragma once
#include <string>
#include <string_view>

#include "platform/engine/core/Result.h"

namespace wl {

// The one form of outside file name a glTF may use: a relative path below the file's own
// place. Refused, each with a message: absolute paths, schemes and drive letters (a colon),
// `..`, backslashes, empty parts, control characters. `.` parts are dropped.
class GltfUri {
public:
    static Result<std::string> SafeRelative(std::string_view uri);
};

}  // namespace wl
