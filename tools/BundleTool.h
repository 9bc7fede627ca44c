#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace wl {

// What every bundle verb needs before it touches a bundle: the app's classes registered (a
// bundle may name only those) and the desktop's zip reader installed.
class BundleTool {
public:
    static void Prepare();
    // "FILE: problem" lines, one per problem, and a count.
    static void PrintProblems(std::ostream& err, const std::string& file,
                              const std::vector<std::string>& problems);
};

}  // namespace wl
