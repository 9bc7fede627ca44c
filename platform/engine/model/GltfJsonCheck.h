#pragma once
#include <string_view>

#include "platform/engine/core/Result.h"
#include "platform/engine/model/GltfLimits.h"

namespace wl {

// A first pass over a glTF's JSON before anything is built from it: valid JSON, an object at
// the top, nesting and the number of values inside the limits (a parser that builds a tree per
// value would otherwise take memory and stack in proportion to what a file claims).
class GltfJsonCheck {
public:
    static Result<void> Check(std::string_view json, const GltfLimits& limits);
};

}  // namespace wl
