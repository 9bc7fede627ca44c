#pragma once
// The main of a benchmark program whose benchmarks run inside one engine, made before the first
// and torn down after the last.
#include <benchmark/benchmark.h>

#include "platform/engine/runtime/Engine.h"

namespace wl::bench {

inline int RunInEngine(int argc, char** argv) {
    wl::Engine engine;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace wl::bench
