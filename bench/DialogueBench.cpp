// The reading check's pinyin initials of a two-character prefix, beside glibc's converter opened
// once doing the same encoding.
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <string>

#include "dialogue/HZ2PY.h"

namespace {

// The first two characters of a line, as the reading check hands them over.
const std::string kPrefix = "小明";

void BM_Unicode2PY_TwoCharacters(benchmark::State& state) {
    for (auto _ : state) {
        std::string py = wl::HZ2PY::Unicode2PY(kPrefix);
        benchmark::DoNotOptimize(py);
    }
    if (wl::HZ2PY::Unicode2PY(kPrefix) != "XM") state.SkipWithError("wrong initials");
}
BENCHMARK(BM_Unicode2PY_TwoCharacters);

// The baseline: iconv's CP936 encoding of the same prefix, then the same letter walk.
void BM_IconvOpenedOnce_TwoCharacters(benchmark::State& state) {
    iconv_t cd = iconv_open("CP936", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        state.SkipWithError("iconv has no CP936");
        return;
    }
    std::string py;
    for (auto _ : state) {
        char out[16];
        std::string in = kPrefix;
        char* src = in.data();
        char* dst = out;
        size_t srcLeft = in.size(), dstLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        py = wl::HZ2PY::FromCodePage936({out, sizeof out - dstLeft});
        benchmark::DoNotOptimize(py);
    }
    iconv_close(cd);
    if (py != "XM") state.SkipWithError("wrong initials");
}
BENCHMARK(BM_IconvOpenedOnce_TwoCharacters);

}  // namespace

BENCHMARK_MAIN();
