#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the layering check, the full suite,
# then the unit tests and fuzz corpora under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
JOBS=$(nproc)

echo "== stage 1: every include points down the layers"
python3 scripts/check-layers.py

echo "== stage 2: build and run every test"
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j "$JOBS"

echo "== stage 3: sanitizers (unit tests of every layer and fuzz corpora; no app, no scripted runs)"
CC=clang CXX=clang++ BUILD_DIR=build-asan NINJA_TARGETS="unit_tests fuzz_all" \
  bash scripts/build.sh -DWORDLARK_SANITIZE=ON -DWORDLARK_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$JOBS" -L unit
bash scripts/run-fuzz-corpora.sh build-asan
echo "All stages passed."
