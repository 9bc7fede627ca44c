// The English word list of 300 000 rows, as the app loads it: EnglishWordUtils started with the
// file in the data directory, timed from Start until its worker thread has published the table
// (the ready flag). Beside it in the same run, the bare floor on the calling thread: the file
// read, split into rows and cells, and an unordered_map of views reserved to the row count.
// Each pair runs warm (load after load in this process, the heap reused) and in a fresh process
// per load (the app's case: one load per life, every page new). The file is in the page cache.
// Target: the real load within 1.2x of the bare one (counter vs_bare, against the median of the
// bare runs of the same kind).
// Measured (RelWithDebInfo, medians of 5 repetitions, a shared 15-core x86-64): warm, real
// 12.4 to 13.9 ms beside bare 14.9 to 16.5 ms, vs_bare 0.80 to 0.93; in fresh processes, real
// 17.3 to 19.2 ms beside bare 28.9 to 31.9 ms, 0.53 to 0.60. The reader before line ends were
// found with memchr and rows appended whole: warm 16.3 to 18.7 ms (1.21x on the quietest run),
// fresh 23 to 24 ms.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/core/Log.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/Services.h"
#include "scan/EnglishWordUtils.h"
#include "shell/Global.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

constexpr int kRows = 300000;

// splitmix64: the same words on every machine and every run.
struct Random {
    uint64_t state;
    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
};

// A CJK ideograph (U+4E00 to U+9FA5) in UTF-8: three bytes, as the list's translations are.
void AppendIdeograph(std::string& out, Random& random) {
    const unsigned c = 0x4E00u + static_cast<unsigned>(random.Below(0x9FA5 - 0x4E00 + 1));
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
}

// "EnWords.csv" in the shipped list's form: the quoted header, then one line per word in
// alphabetical order, the lower-case word in double quotes, a comma, one to four ideographs,
// a line feed. Words of 3 to 14 letters, all different; "pemmican" among them, as the
// loader's self-test asks for it.
std::string WordListText() {
    Random random{20261224};
    std::unordered_set<std::string> seen;
    std::vector<std::string> words{"pemmican"};
    seen.insert(words[0]);
    while (words.size() < kRows) {
        std::string w(static_cast<size_t>(3 + random.Below(12)), 'a');
        for (char& ch : w) ch = static_cast<char>('a' + random.Below(26));
        if (seen.insert(w).second) words.push_back(std::move(w));
    }
    std::sort(words.begin(), words.end());
    std::string text = "\"word\",\"translation\"\n";
    for (const std::string& w : words) {
        text += '"';
        text += w;
        text += "\",";
        for (int n = 1 + random.Below(4); n > 0; --n) AppendIdeograph(text, random);
        text += '\n';
    }
    return text;
}

// The data directory of this run with the list in it, removed at exit.
struct WordListDir {
    test::TempDir dir;
    WordListDir() { test::TempDir::Put(dir / "EnWords.csv", WordListText()); }
};

WordListDir& Words() {
    static WordListDir words;
    return words;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Where a load runs: in this process, again and again, so its heap is reused from the load
// before; or once in a new process of its own (this program started again), as the app loads
// the list once per life, with every page it writes fresh from the system. (A fork would not
// do: the child's first writes to the parent's heap are copies, and with two threads each copy
// makes every processor flush its TLB.)
enum class Process { Warm, Fresh };
enum class Loader { Bare, Real };

// Seconds per load of each bare run so far, for the ratio of the real load. Not paired load by
// load: a bare load right after a real one would start from the heap the real one left behind.
std::vector<double>& BareSeconds(Process p) {
    static std::vector<double> runs[2];
    return runs[p == Process::Fresh];
}

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The floor: read, split at line ends and the first comma, a hash map of views into the text
// reserved to the row count; a repeated word is counted as the list's reader would refuse it.
// Timed until the table is built: its teardown is not part of a load (nor is the real one's).
double BareLoad(const std::string& path) {
    const Clock::time_point start = Clock::now();
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string text(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    const std::string_view all(text);
    std::unordered_map<std::string_view, std::string_view> table;
    table.reserve(static_cast<size_t>(std::count(all.begin(), all.end(), '\n')));
    size_t pos = all.find('\n') + 1;  // past the header
    size_t repeats = 0;
    while (pos < all.size()) {
        size_t end = all.find('\n', pos);
        if (end == std::string_view::npos) end = all.size();
        const size_t lineEnd = end > pos && all[end - 1] == '\r' ? end - 1 : end;
        const std::string_view line = all.substr(pos, lineEnd - pos);
        const size_t comma = line.find(',');
        if (comma != std::string_view::npos &&
            !table.emplace(line.substr(0, comma), line.substr(comma + 1)).second)
            ++repeats;
        pos = end + 1;
    }
    benchmark::DoNotOptimize(table);
    const double seconds = SecondsSince(start);
    return table.size() == kRows && !repeats ? seconds : -1;
}

// The app's load: Start finds the file and starts the worker; timed until isReady. The worker's
// log lines and self-test after that, and its join, are outside the time.
double RealLoad(const std::string& dir) {
    DataDirectory files(dir);
    Services::files = &files;
    Global::bSpellCheck = true;
    auto list = std::make_unique<EnglishWordUtils>();
    const Clock::time_point start = Clock::now();
    list->Start();
    while (!list->isReady()) std::this_thread::yield();
    const double seconds = SecondsSince(start);
    std::string translate;
    const bool found = list->isValid("PEMMICAN", translate) && !translate.empty();
    list.reset();  // joins the worker
    Services::files = nullptr;
    return found ? seconds : -1;
}

// The environment that makes this program one load's process: which loader, in which folder.
constexpr const char* kChildLoader = "WL_WORDLIST_BENCH_LOADER";
constexpr const char* kChildDir = "WL_WORDLIST_BENCH_DIR";

double LoadHere(Loader loader, const std::string& dir) {
    return loader == Loader::Bare ? BareLoad(dir + "/EnWords.csv") : RealLoad(dir);
}

// One load in this process, or in a new one that prints its seconds; negative on failure.
double Load(Process p, Loader loader) {
    const std::string& dir = Words().dir.Path();
    if (p == Process::Warm) return LoadHere(loader, dir);
    int out[2];
    if (::pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(kChildLoader) + "=" + (loader == Loader::Bare ? "bare" : "real"));
    env.push_back(std::string(kChildDir) + "=" + dir);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    char self[] = "/proc/self/exe";
    char* argv[] = {self, nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; spawned == 0 && (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 1;
    if (spawned == 0) ::waitpid(pid, &status, 0);
    return spawned == 0 && status == 0 && !text.empty() ? std::stod(text) : -1;
}

void BM_BareReadSplitReservedHash300k(benchmark::State& state, Process p) {
    double total = 0;
    for (auto _ : state) {
        const double seconds = Load(p, Loader::Bare);
        if (seconds < 0) {
            state.SkipWithError("bare table is wrong");
            return;
        }
        state.SetIterationTime(seconds);
        total += seconds;
    }
    BareSeconds(p).push_back(total / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_EnglishWordUtilsLoad300k(benchmark::State& state, Process p) {
    Log::SetStdout(false);
    double total = 0;
    for (auto _ : state) {
        const double seconds = Load(p, Loader::Real);
        if (seconds < 0) {
            state.SkipWithError("the loaded list does not answer");
            break;
        }
        state.SetIterationTime(seconds);
        total += seconds;
    }
    const double seconds = total / static_cast<double>(state.iterations());
    if (!BareSeconds(p).empty()) state.counters["vs_bare"] = seconds / Median(BareSeconds(p));
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK_CAPTURE(BM_BareReadSplitReservedHash300k, warm, Process::Warm)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_EnglishWordUtilsLoad300k, warm, Process::Warm)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_BareReadSplitReservedHash300k, fresh_process, Process::Fresh)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_EnglishWordUtilsLoad300k, fresh_process, Process::Fresh)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
}  // namespace wl

int main(int argc, char** argv) {
    if (const char* loader = std::getenv(wl::kChildLoader)) {
        wl::Log::SetStdout(false);
        const char* dir = std::getenv(wl::kChildDir);
        const double seconds =
            dir ? wl::LoadHere(std::string(loader) == "bare" ? wl::Loader::Bare : wl::Loader::Real,
                               dir)
                : -1;
        std::printf("%.9f\n", seconds);
        return seconds < 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
