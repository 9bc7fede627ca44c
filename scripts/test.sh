#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the layering check, the full suite,
# then the unit tests and fuzz corpora under AddressSanitizer and UndefinedBehaviorSanitizer,
# and the threaded tests under ThreadSanitizer.
# Last the portable core alone: with plain char unsigned on x86-64, then cross-built for arm64
# and run under qemu-user.
# Every build here is a unity build (eight sources compiled as one), which parses the heavy
# headers an eighth as often; a developer's build/ stays file by file. Each stage says when it
# started.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=$(nproc)
# Many tests of the full build wait on real time (time-outs, trickled downloads, the window), so
# those run two to a core; sanitized and emulated tests, slower and busy, keep to one.
TEST_JOBS=$((2 * JOBS))
START=$SECONDS
stage() {
  echo "== $* (at $((SECONDS - START)) s, $(df -h --output=avail . | tail -1 | tr -d ' ') free)"
}
# CI (.ci/run) drops each stage's tree once its tests pass: the six trees together need more
# disk than a shared machine may have free, and ccache keeps the rebuilds cheap.
done_with() {
  if [[ "${WORDLARK_CI_DROP_BUILDS:-0}" == 1 ]]; then rm -rf "$1"; fi
}

stage "install"
bash scripts/install-deps.sh

stage "stage 1: every include points down the layers"
python3 scripts/check-layers.py

stage "stage 2: build and run every test"
BUILD_DIR=build-ci bash scripts/build.sh -DCMAKE_UNITY_BUILD=ON
ctest --test-dir build-ci --output-on-failure -j "$TEST_JOBS"
done_with build-ci

stage "stage 3: sanitizers (unit tests of every layer and fuzz corpora; no app, no scripted runs)"
CC=clang CXX=clang++ BUILD_DIR=build-asan NINJA_TARGETS="unit_tests fuzz_all" \
  bash scripts/build.sh -DWORDLARK_SANITIZE=ON -DWORDLARK_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_UNITY_BUILD=ON
# llvmpipe draws on the calling thread: rasteriser threads that end while the leak check stops
# the world can crash its tracer (seen once in a few thousand GL tests).
LP_NUM_THREADS=0 ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$JOBS" -L unit
bash scripts/run-fuzz-corpora.sh build-asan
done_with build-asan

stage "stage 3, threads: the tests of work across threads under ThreadSanitizer"
CC=clang CXX=clang++ BUILD_DIR=build-tsan NINJA_TARGETS="threaded_tests" \
  bash scripts/build.sh -DWORDLARK_TSAN=ON -DCMAKE_UNITY_BUILD=ON
# Tesseract's OpenMP pool is not instrumented; one thread keeps it out of the way.
OMP_THREAD_LIMIT=1 TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/tests/tsan.supp" \
  ctest --test-dir build-tsan --output-on-failure -j "$JOBS" -L threads
done_with build-tsan

stage "stage 4: the core with plain char unsigned, as on arm64 (x86-64: unit tests, fuzz corpora)"
BUILD_DIR=build-unsigned-char bash scripts/build.sh -DWORDLARK_CORE_ONLY=ON \
  -DWORDLARK_FUZZ_REPLAY=ON -DWORDLARK_CHAR=unsigned -DCMAKE_UNITY_BUILD=ON
ctest --test-dir build-unsigned-char --output-on-failure -j "$JOBS"
done_with build-unsigned-char

stage "stage 5: the core cross-built for arm64: unit tests and fuzz corpora under qemu-user"
ARM64_PREFIX=$(bash scripts/install-arm64-deps.sh)
BUILD_DIR=build-arm64 bash scripts/build.sh -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
  -DWORDLARK_ARM64_PREFIX="$ARM64_PREFIX" -DWORDLARK_CORE_ONLY=ON -DWORDLARK_FUZZ_REPLAY=ON \
  -DCMAKE_UNITY_BUILD=ON
ctest --test-dir build-arm64 --output-on-failure -j "$JOBS"
echo "All stages passed in $((SECONDS - START)) s."
