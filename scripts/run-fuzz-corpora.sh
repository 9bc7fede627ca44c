#!/usr/bin/env bash
# Runs each fuzz target once over its seed corpus (fuzz/corpus/<target>/).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build-asan}
shopt -s nullglob
for bin in "$BUILD_DIR"/fuzz/*; do
  [ -x "$bin" ] && [ -f "$bin" ] || continue
  name=$(basename "$bin")
  corpus="fuzz/corpus/$name"
  [ -d "$corpus" ] || { echo "no corpus for $name"; exit 1; }
  echo "fuzz corpus: $name"
  "$bin" -runs=0 "$corpus" >/dev/null 2>&1 || { "$bin" -runs=0 "$corpus"; exit 1; }
done
