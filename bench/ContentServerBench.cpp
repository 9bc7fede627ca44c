// The embedded content server beside nginx, both on loopback in the same run, fetched by one
// libcurl handle that keeps its connection: 1 000 sequential GETs of a 1 KB file, and one GET of
// a 500 MB file. The files are made in a temporary folder when the benchmark starts.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/net/ContentServer.h"
#include "tests/support/NginxServer.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

// Times the same two downloads against two servers that serve one folder, so the results differ by
// server and not by content. The first call to Shared() writes the files and starts both servers,
// and later calls reuse them. Each benchmark checks the shared error string first, then builds its
// URL with Base() and fetches through its own Client. Bodies are counted and dropped, and a fetch
// passes only when the count matches the size written.
constexpr int kSmallGets = 1000;
constexpr size_t kSmallSize = 1024;
constexpr size_t kLargeSize = size_t{500} << 20;

// The folder is declared before the servers, so it is destroyed after them and outlives whatever
// serves from it.
struct Servers {
    test::TempDir tree;
    std::unique_ptr<ContentServer> embedded;
    std::unique_ptr<test::NginxServer> nginx;
    std::string embeddedBase, nginxBase, error;

    Servers() {
        test::TempDir::Put(tree / "small", std::string(kSmallSize, 's'));
        if (!WriteLarge(tree / "large")) {
            // Both server pointers stay null on this path, so callers must test error before
            // anything else.
            error = "cannot write the 500 MB file";
            return;
        }
        embedded = std::make_unique<ContentServer>(tree.Path());
        if (embedded->Start(0) < 0) error = "content server did not start";
        embeddedBase = embedded->BaseUrl();
        // The usual production settings: sendfile, and no cap on requests per connection.
        nginx = std::make_unique<test::NginxServer>(tree.Path(),
                                                    "  sendfile on;\n  keepalive_requests 1000000;");
        if (!nginx->Started()) error = "nginx did not start (is nginx-light installed?)";
        nginxBase = nginx->Url("/magic/");
    }

    static bool WriteLarge(const std::string& path) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        std::vector<char> chunk(1 << 20);
        // The pattern repeats every 251 bytes (0, 131, 11, ...), which does not divide the 1 MiB
        // chunk.
        for (size_t i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<char>(i * 131 % 251);
        bool ok = true;
        // The size is a whole number of chunks: 500 writes of 1 048 576 bytes make 524 288 000.
        for (size_t done = 0; ok && done < kLargeSize; done += chunk.size()) {
            ok = ::write(fd, chunk.data(), chunk.size()) == static_cast<ssize_t>(chunk.size());
        }
        // close comes first in the test so that the descriptor is released even after a failed
        // write; its own failure also counts.
        return ::close(fd) == 0 && ok;
    }
};

Servers& Shared() {
    static Servers servers;
    return servers;
}

size_t Discard(char*, size_t size, size_t count, void* got) {
    *static_cast<size_t*>(got) += size * count;
    // libcurl aborts the transfer if the callback returns a different count from the one it was
    // handed.
    return size * count;
}

// One handle for the whole benchmark, so every request after the first reuses its connection.
struct Client {
    CURL* easy = curl_easy_init();
    size_t got = 0;
    Client() {
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
        // The handle keeps this address, so the Client must not move while it is in use.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &got);
        curl_easy_setopt(easy, CURLOPT_TCP_NODELAY, 1L);
        // Makes a status of 400 or above fail the transfer instead of delivering an error page as
        // the body.
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    }
    ~Client() { curl_easy_cleanup(easy); }
    bool Fetch(const std::string& url, size_t expected) {
        // The counter runs on across callbacks, so it must restart for each request.
        got = 0;
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        return curl_easy_perform(easy) == CURLE_OK && got == expected;
    }
};

const std::string& Base(bool nginx) {
    return nginx ? Shared().nginxBase : Shared().embeddedBase;
}

template <bool Nginx>
void SmallGets(benchmark::State& state) {
    if (!Shared().error.empty()) return state.SkipWithError(Shared().error.c_str());
    Client client;
    const std::string url = Base(Nginx) + "small";
    for (auto _ : state) {
        for (int i = 0; i < kSmallGets; ++i) {
            if (!client.Fetch(url, kSmallSize)) return state.SkipWithError("GET failed");
        }
    }
    // One iteration is a thousand GETs: the time shown is per thousand, while 3 iterations count
    // as 3000 items.
    state.SetItemsProcessed(state.iterations() * kSmallGets);
}

template <bool Nginx>
void LargeGet(benchmark::State& state) {
    if (!Shared().error.empty()) return state.SkipWithError(Shared().error.c_str());
    Client client;
    const std::string url = Base(Nginx) + "large";
    for (auto _ : state) {
        if (!client.Fetch(url, kLargeSize)) return state.SkipWithError("GET failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kLargeSize));
}

void BM_Get1KTimes1000_ContentServer(benchmark::State& s) { SmallGets<false>(s); }
void BM_Get1KTimes1000_NginxBaseline(benchmark::State& s) { SmallGets<true>(s); }
void BM_Get500MB_ContentServer(benchmark::State& s) { LargeGet<false>(s); }
void BM_Get500MB_NginxBaseline(benchmark::State& s) { LargeGet<true>(s); }
// Wall time is used because waiting for a server costs this thread almost no CPU time.
BENCHMARK(BM_Get1KTimes1000_ContentServer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Get1KTimes1000_NginxBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Get500MB_ContentServer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Get500MB_NginxBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace wl

BENCHMARK_MAIN();
