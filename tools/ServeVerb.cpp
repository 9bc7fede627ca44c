/*
 * Serves a folder over local HTTP until a signal arrives. Run checks the folder, port and prefix,
 * starts ContentServer and then only waits, flushing the log. The signal handler and the wait
 * share one flag, and the server is stopped from the normal flow, not from the handler.
 */
#include "tools/ServeVerb.h"

#include <csignal>
#include <filesystem>
#include <thread>

#include "app/ArgList.h"
#include "platform/desktop/net/ContentServer.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/NumberText.h"

namespace wl {

namespace {

// The type a signal handler may write by the language's rules; volatile makes the loop read it
// afresh each time.
volatile std::sig_atomic_t gStop = 0;

void OnSignal(int) { gStop = 1; }

}  // namespace

std::string ServeVerb::Usage() const {
    return "usage: wordlark-content serve DIR [--port N] [--prefix /magic/]\n"
           "Serves the files under DIR at http://127.0.0.1:N + prefix until interrupted.\n"
           "  --port N       port to bind (default 0: a free one, printed at start)\n"
           "  --prefix P     URL path prefix (default /magic/)\n";
}

int ServeVerb::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ArgList a;
    if (int stop = ReadArgs(a, args, {"port", "prefix"}, out, err); stop != kGoOn) return stop;
    const std::string dir = a.Positionals()[0];
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        err << "not a directory: " << dir << "\n";
        return kBadInput;
    }
    int port = 0;
    if (auto p = a.Option("port")) {
        const auto n = NumberText::Parse<int>(*p);
        // Text that is no number leaves n empty, so that is tested before the range.
        if (!n || *n < 0 || *n > 65535) {
            err << "--port needs a number 0..65535, got " << *p << "\n";
            return kBadInput;
        }
        port = *n;
    }
    const std::string prefix = a.Option("prefix").value_or("/magic/");
    if (prefix.empty() || prefix[0] != '/') {
        err << "--prefix must start with /\n";
        return kBadInput;
    }
    ContentServer server(dir, prefix);
    if (server.Start(port) < 0) {
        err << "cannot bind 127.0.0.1:" << port << "\n";
        return kFailed;
    }
    // The address is asked for after the start, when a port of 0 has become a real one. std::endl
    // flushes, so a script reading a pipe sees it before the wait begins.
    out << "serving " << dir << " at " << server.BaseUrl() << std::endl;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // No frames here: the wait writes out the server's log lines.
    while (!gStop) {
        Log::Flush();
        // Bounds the delay: a stop request or a log line waits about 100 ms at most.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    server.Stop();
    return kOk;
}

}  // namespace wl
