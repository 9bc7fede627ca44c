// Manifest merge and word-list load, each beside its baseline in the same run.
#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/AsWrittenMerge.h"
#include "content/CSVFileHelper.h"
#include "content/ManifestFile.h"
#include "platform/engine/core/Log.h"
#include "platform/services/DataDirectory.h"

namespace {

constexpr int kEntries = 10000;
constexpr int kRows = 200000;

// Local list of kEntries; the server names 90% of them (in other letter case, newer versions
// for every third) and adds 10% new ones: the shape of a real update.
struct Manifests {
    std::vector<wl::Content> local, server;
    Manifests() {
        for (int i = 0; i < kEntries; ++i) {
            local.push_back({"story" + std::to_string(i), 1, "http://h/s" + std::to_string(i),
                             i % 2 == 0, static_cast<uint64_t>(i), 1, 0});
        }
        for (int i = kEntries / 10; i < kEntries + kEntries / 10; ++i) {
            server.push_back({"STORY" + std::to_string(i), i % 3 == 0 ? 2.f : 1.f,
                              "http://h2/s" + std::to_string(i), false,
                              static_cast<uint64_t>(i) * 7, 2, 0});
        }
    }
};

// A scratch folder of this run, removed at exit: benchmarks of other checkouts may run at the
// same time and must not rewrite our files under us. In memory where there is a tmpfs: the
// merge's atomic replace flushes to disk, which would time the disk and whoever else is using
// it rather than the code (the bare save beside it does not flush).
const std::string& BenchDir() {
    static const struct Scratch {
        std::string path;
        Scratch() {
            std::error_code ec;
            const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                                   ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path();
            std::string tmpl = (base / "wl-bench-XXXXXX").string();
            if (::mkdtemp(tmpl.data())) path = tmpl;
        }
        ~Scratch() {
            std::error_code ec;
            if (!path.empty()) std::filesystem::remove_all(path, ec);
        }
    } scratch;
    return scratch.path;
}

const Manifests& Data() {
    static const Manifests m;
    return m;
}

template <void (*Merge)(std::vector<wl::Content>&, const std::vector<wl::Content>&)>
void MergeBench(benchmark::State& state) {
    const Manifests& m = Data();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<wl::Content> local = m.local;
        state.ResumeTiming();
        Merge(local, m.server);
        benchmark::DoNotOptimize(local.data());
    }
}

void BM_Merge10k_NearLinear(benchmark::State& s) { MergeBench<&wl::ManifestFile::MergeEntries>(s); }
void BM_Merge10k_AsWrittenBaseline(benchmark::State& s) {
    MergeBench<&wl::baseline::AsWrittenMerge>(s);
}
BENCHMARK(BM_Merge10k_NearLinear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Merge10k_AsWrittenBaseline)->Unit(benchmark::kMillisecond)->Iterations(3);

// The two manifests as files, as the app finds them after a download.
struct ManifestFiles {
    std::string dir, local, server, localText;
    ManifestFiles() {
        dir = BenchDir();
        local = dir + "/Wordlark.xml";
        server = dir + "/Wordlark_bk.xml";
        localText = wl::ManifestFile::ToXml(1, Data().local);
        std::ofstream(server, std::ios::binary | std::ios::trunc)
            << wl::ManifestFile::ToXml(2, Data().server);
    }
    // Every merge rewrites the local copy with the server's version: start each round afresh.
    void ResetLocal() const {
        std::ofstream(local, std::ios::binary | std::ios::trunc) << localText;
    }
};

const ManifestFiles& Files() {
    static const ManifestFiles f;
    return f;
}

// The whole merge: both files read and parsed, entries merged, the local copy written. Log
// lines are formatted as in the app but not printed; where they go is the sinks' business.
void BM_MergeFiles10k(benchmark::State& state) {
    const ManifestFiles& f = Files();
    wl::Log::SetStdout(false);
    for (auto _ : state) {
        state.PauseTiming();
        f.ResetLocal();
        state.ResumeTiming();
        wl::ContentList contents;
        float version = 0;
        wl::ManifestFile::MegreContent(f.local, f.server, contents, version);
        if (!contents || contents->size() != kEntries + kEntries / 10)
            state.SkipWithError("merge failed");
        benchmark::DoNotOptimize(contents);
    }
    wl::Log::SetStdout(true);
}

// Baseline: tinyxml2 alone reads and parses both files and writes the local one back.
void BM_BareTinyxml2ParseSave10k(benchmark::State& state) {
    const ManifestFiles& f = Files();
    for (auto _ : state) {
        state.PauseTiming();
        f.ResetLocal();
        state.ResumeTiming();
        tinyxml2::XMLDocument server, local;
        if (server.LoadFile(f.server.c_str()) != tinyxml2::XML_SUCCESS ||
            local.LoadFile(f.local.c_str()) != tinyxml2::XML_SUCCESS ||
            local.SaveFile(f.local.c_str()) != tinyxml2::XML_SUCCESS)
            state.SkipWithError("tinyxml2 failed");
        benchmark::DoNotOptimize(server.RootElement());
    }
}
BENCHMARK(BM_MergeFiles10k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareTinyxml2ParseSave10k)->Unit(benchmark::kMillisecond);

const std::string& WordFile() {
    static const std::string path = [] {
        std::string p = BenchDir() + "/words.csv";
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << "\"word\",\"translation\"\r\n";
        for (int i = 0; i < kRows; ++i) out << "\"word" << i << "\",翻译" << i << "\r\n";
        return p;
    }();
    return path;
}

void BM_OpenCSV200k(benchmark::State& state) {
    const std::string& path = WordFile();
    for (auto _ : state) {
        auto table = wl::CSVFileHelper::OpenCSV(path);
        if (!table) state.SkipWithError("OpenCSV failed");
        benchmark::DoNotOptimize(table);
    }
}

// Baseline: read the same file and split lines and commas into cells, with no index.
void BM_BareReadSplit200k(benchmark::State& state) {
    const std::string& path = WordFile();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string text = ss.str();
        std::vector<std::vector<std::string>> rows;
        size_t pos = 0;
        while (pos < text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string::npos) end = text.size();
            size_t lineEnd = end > pos && text[end - 1] == '\r' ? end - 1 : end;
            std::vector<std::string> cells;
            size_t start = pos;
            while (true) {
                const size_t comma = text.find(',', start);
                if (comma == std::string::npos || comma >= lineEnd) {
                    cells.emplace_back(text, start, lineEnd - start);
                    break;
                }
                cells.emplace_back(text, start, comma - start);
                start = comma + 1;
            }
            rows.push_back(std::move(cells));
            pos = end + 1;
        }
        benchmark::DoNotOptimize(rows.data());
    }
}

// Reference: the fewest copies possible, one read and cells as views into the text.
void BM_ZeroCopySplit200k(benchmark::State& state) {
    const std::string& path = WordFile();
    for (auto _ : state) {
        std::string text;
        wl::DataDirectory::ReadFile(path, text);
        const std::string_view all(text);
        std::vector<std::string_view> cells;
        size_t pos = 0;
        while (pos < all.size()) {
            size_t end = all.find('\n', pos);
            if (end == std::string_view::npos) end = all.size();
            const size_t lineEnd = end > pos && all[end - 1] == '\r' ? end - 1 : end;
            size_t start = pos;
            for (size_t comma; (comma = all.find(',', start)) < lineEnd; start = comma + 1)
                cells.push_back(all.substr(start, comma - start));
            cells.push_back(all.substr(start, lineEnd - start));
            pos = end + 1;
        }
        benchmark::DoNotOptimize(cells.data());
    }
}

BENCHMARK(BM_OpenCSV200k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareReadSplit200k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZeroCopySplit200k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
