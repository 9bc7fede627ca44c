#pragma once
#include <string>

namespace wl {

// Where the current engine finds the app's built-in resources (the assets/ folder).
class AssetPaths {
public:
    static void SetRoot(std::string root);
    static const std::string& Root();
    // Root + "/" + relative.
    static std::string PathOf(const std::string& relative);
};

}  // namespace wl
