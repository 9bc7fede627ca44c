#include "platform/engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace wl::check {

void AssertFailed(std::string_view file, int line, const char* condition) {
    // Straight to stderr: the log's sinks may be what broke the invariant.
    std::fprintf(stderr, "%.*s:%d: assertion failed: %s\n", static_cast<int>(file.size()),
                 file.data(), line, condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace wl::check
