/*
 * Reads the command line and picks what runs: help (status 0), the demo or the app, whose status
 * is passed on; a bad argument prints the usage and gives 2.
 */
#include <cstdio>

#include "app/CommandLine.h"
#include "app/DemoRun.h"
#include "app/DesktopApp.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = wl::CommandLine::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "wordlark: %s\n%s", error.c_str(), wl::CommandLine::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(wl::CommandLine::Usage(), stdout);
        return 0;
    }
    if (wl::DemoRun::Wanted(*options)) return wl::DemoRun(*options).Run();
    wl::DesktopApp app(*options);
    return app.Run();
}
