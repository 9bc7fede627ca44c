#pragma once
#include <string>

namespace wl::test {

// Media committed with the source tree.
inline std::string SourcePath(const std::string& relative) {
    return std::string(WORDLARK_DEFAULT_ROOT) + "/" + relative;
}

}  // namespace wl::test
