#pragma once
#include <string>

namespace wl {

// Where the app finds its assets, sample content and device profiles when the command line
// does not say: $WORDLARK_ROOT, else the tree the executable was built in or beside.
class ProjectRoot {
public:
    static std::string Default();
};

}  // namespace wl
