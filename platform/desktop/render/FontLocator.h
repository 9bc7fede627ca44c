#pragma once
#include <optional>
#include <string>

namespace wl {

// Finds an installed font that covers both Latin and Chinese text.
class FontLocator {
public:
    struct FontFile {
        std::string path;
        int index = 0;  // face inside a collection (.ttc)
    };

    // fontconfig first (any face covering 你 and A), then the Debian packages' known paths.
    static std::optional<FontFile> FindCjk(bool bold = false);
};

}  // namespace wl
