#pragma once
#include <string>

namespace wl {

// A built-in resource found by its path (no extension) and the file that holds it. Stands in
// for the engine's picture and video objects until the carousel loads them.
struct ResourceHandle {
    std::string path;
    std::string file;
};

}  // namespace wl
