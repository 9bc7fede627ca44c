#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"

namespace wl::test {

// One run of a built program (wordlark, wordlark-content) as a user starts it from a shell.
struct ProcessRun {
    int status = -1;  // exit status; -1 when it did not exit normally
    std::string out, err;

    // A program built beside the test binary's folder (build/tests/.. holds the executables).
    static std::string Built(const std::string& name) {
        return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / name)
            .string();
    }

    // args is shell text, quoted by the caller; standard error goes through a file in scratch.
    static ProcessRun Of(const std::string& program, const std::string& args,
                         const TempDir& scratch) {
        ProcessRun r;
        const std::string errFile = scratch / "stderr.txt";
        const std::string cmd = "'" + program + "' " + args + " 2>'" + errFile + "'";
        FILE* p = ::popen(cmd.c_str(), "r");
        if (!p) return r;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
        const int raw = ::pclose(p);
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.err = TempDir::Get(errFile);
        return r;
    }
};

}  // namespace wl::test
