// The English word list of 300 000 rows, as the app loads it: EnglishWordUtils started with the
// file in the data directory, timed from Start until its worker thread has published the table
// (the ready flag). Beside it in the same run, the bare floor on the calling thread: the file
// read, split into rows and cells, and an unordered_map of views reserved to the row count.
// Target: the real load within 1.2x of the bare one (counter vs_bare, against the median of the
// bare runs). The file is in the page cache for both.
// Measured (RelWithDebInfo, medians of 5 repetitions, a shared 15-core x86-64 at load 7): real
// 13.3 ms, bare 14.9 ms, vs_bare 0.89 (0.75 to 0.83 at load 30, where the bare load suffers
// more). The reader before line ends were found with memchr and rows appended whole: 18.7 ms
// beside 15.9 ms, 1.21x.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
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
    DataDirectory files{dir.Path()};
    std::string path = dir / "EnWords.csv";
    WordListDir() { test::TempDir::Put(path, WordListText()); }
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

// Seconds per load of each bare run so far, for the ratio of the real load. Not paired load by
// load: a bare load right after a real one would start from the heap the real one left behind.
std::vector<double>& BareSeconds() {
    static std::vector<double> runs;
    return runs;
}

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The floor: read, split at line ends and the first comma, a hash map of views into the text
// reserved to the row count; a repeated word is counted as the list's reader would refuse it.
// Timed until the table is built: its teardown is not part of a load (nor is the real one's).
// False when the table is not the list's.
bool BareLoad(const std::string& path, double& seconds) {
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
    seconds = SecondsSince(start);
    return table.size() == kRows && !repeats;
}

void BM_BareReadSplitReservedHash300k(benchmark::State& state) {
    const std::string& path = Words().path;
    double total = 0;
    for (auto _ : state) {
        double seconds = 0;
        if (!BareLoad(path, seconds)) state.SkipWithError("bare table is wrong");
        state.SetIterationTime(seconds);
        total += seconds;
    }
    BareSeconds().push_back(total / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_BareReadSplitReservedHash300k)->Unit(benchmark::kMillisecond)->UseManualTime();

// The app's load: Start finds the file and starts the worker; timed until isReady. The worker's
// log lines and self-test after that, and its join, are outside the time.
void BM_EnglishWordUtilsLoad300k(benchmark::State& state) {
    WordListDir& words = Words();
    Log::SetStdout(false);
    Services::files = &words.files;
    Global::bSpellCheck = true;
    double total = 0;
    bool found = true;
    for (auto _ : state) {
        auto list = std::make_unique<EnglishWordUtils>();
        const Clock::time_point start = Clock::now();
        list->Start();
        while (!list->isReady()) std::this_thread::yield();
        const double seconds = SecondsSince(start);
        total += seconds;
        state.SetIterationTime(seconds);
        std::string translate;
        found = found && list->isValid("PEMMICAN", translate) && !translate.empty();
        list.reset();  // joins the worker
    }
    Services::files = nullptr;
    if (!found) state.SkipWithError("the loaded list does not answer");
    const double seconds = total / static_cast<double>(state.iterations());
    if (!BareSeconds().empty()) state.counters["vs_bare"] = seconds / Median(BareSeconds());
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_EnglishWordUtilsLoad300k)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace wl

BENCHMARK_MAIN();
