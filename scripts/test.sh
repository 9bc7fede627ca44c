#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the layering check, the full suite,
# then the unit tests and fuzz corpora under AddressSanitizer and UndefinedBehaviorSanitizer.
# Last the portable core alone: with plain char unsigned on x86-64, then cross-built for arm64
# and run under qemu-user.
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

echo "== stage 4: the core with plain char unsigned, as on arm64 (x86-64: unit tests, fuzz corpora)"
BUILD_DIR=build-unsigned-char bash scripts/build.sh -DWORDLARK_CORE_ONLY=ON \
  -DWORDLARK_FUZZ_REPLAY=ON -DWORDLARK_CHAR=unsigned
ctest --test-dir build-unsigned-char --output-on-failure -j "$JOBS"

echo "== stage 5: the core cross-built for arm64: unit tests and fuzz corpora under qemu-user"
ARM64_PREFIX=$(bash scripts/install-arm64-deps.sh)
BUILD_DIR=build-arm64 bash scripts/build.sh -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
  -DWORDLARK_ARM64_PREFIX="$ARM64_PREFIX" -DWORDLARK_CORE_ONLY=ON -DWORDLARK_FUZZ_REPLAY=ON
ctest --test-dir build-arm64 --output-on-failure -j "$JOBS"
echo "All stages passed."
