#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the layering check, the full suite,
# then the unit tests and fuzz corpora under AddressSanitizer and UndefinedBehaviorSanitizer.
# Both builds are unity builds (eight sources compiled as one), which parse the heavy headers an
# eighth as often; a developer's build/ stays file by file. Each stage prints its wall time.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=$(nproc)
# Many tests wait on real time (time-outs, trickled downloads, the window), so tests run two to
# a core.
TEST_JOBS=$((2 * JOBS))
START=$SECONDS
stage() {
  echo "== $* (at $((SECONDS - START)) s)"
}

stage "install"
bash scripts/install-deps.sh

stage "stage 1: every include points down the layers"
python3 scripts/check-layers.py

stage "stage 2: build and run every test"
BUILD_DIR=build-ci bash scripts/build.sh -DCMAKE_UNITY_BUILD=ON
ctest --test-dir build-ci --output-on-failure -j "$TEST_JOBS"

stage "stage 3: sanitizers (unit tests of every layer and fuzz corpora; no app, no scripted runs)"
CC=clang CXX=clang++ BUILD_DIR=build-asan NINJA_TARGETS="unit_tests fuzz_all" \
  bash scripts/build.sh -DWORDLARK_SANITIZE=ON -DWORDLARK_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_UNITY_BUILD=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$TEST_JOBS" -L unit
bash scripts/run-fuzz-corpora.sh build-asan
echo "All stages passed in $((SECONDS - START)) s."
