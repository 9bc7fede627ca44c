#pragma once
#include <string>

namespace wl {

// Where the app's built-in resources live (the assets/ folder).
class AssetPaths {
public:
    static void SetRoot(std::string root);
    static const std::string& Root();
    // Root + "/" + relative.
    static std::string PathOf(const std::string& relative);

private:
    static std::string root_;
};

}  // namespace wl
