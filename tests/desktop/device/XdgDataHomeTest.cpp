/*
 * Checks how the data directory is chosen from the environment and how it is created. Locate gets
 * its variables through a lookup function, so the cases run on a map and the real environment of
 * the test process stays out of it. MakeDirectories works on a real temporary directory. Both
 * report failure by throwing std::runtime_error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/desktop/device/XdgDataHome.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

TEST(XdgDataHomeTest, LocatePrefersAnAbsoluteXdgDataHome) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string expected;  // empty: no directory can be found
    };
    // An empty or relative XDG_DATA_HOME counts as unset and falls back to HOME. A relative HOME
    // has no further fallback, so Locate throws.
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/kid"}}, "/x/data/wordlark"},
        {{{"HOME", "/home/kid"}}, "/home/kid/.local/share/wordlark"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/kid"}}, "/home/kid/.local/share/wordlark"},
        {{{"XDG_DATA_HOME", "rel/data"}, {"HOME", "/home/kid"}}, "/home/kid/.local/share/wordlark"},
        {{{"HOME", "relative"}}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        // Answers like getenv: null for an unset variable, "" for one set to nothing. The pointer
        // refers into the case's map, which outlives the call.
        auto env = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        if (c.expected.empty()) {
            EXPECT_THROW(XdgDataHome::Locate(env), std::runtime_error);
        } else {
            EXPECT_EQ(XdgDataHome::Locate(env), c.expected);
        }
    }
}

TEST(XdgDataHomeTest, MakeDirectoriesCreatesParentsAndRefusesAFile) {
    test::TempDir dir;
    const std::string deep = dir / "a/b/wordlark";
    XdgDataHome::MakeDirectories(deep);
    XdgDataHome::MakeDirectories(deep);  // existing is fine
    EXPECT_TRUE(std::filesystem::is_directory(deep));

    test::TempDir::Put(dir / "file", "x");
    EXPECT_THROW(XdgDataHome::MakeDirectories(dir / "file"), std::runtime_error);
    // Here the file stands where a parent directory is needed.
    EXPECT_THROW(XdgDataHome::MakeDirectories(dir / "file/sub"), std::runtime_error);
}

}  // namespace
}  // namespace wl
