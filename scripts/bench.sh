#!/usr/bin/env bash
# Builds the benchmark programs (bench/*.cpp), runs them all in one go and ends with a short
# table of every result. Arguments go to each program (e.g. --benchmark_filter=Frame).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
names=()
for src in bench/*.cpp; do names+=("$(basename "$src" .cpp)"); done
NINJA_TARGETS="${names[*]}" bash scripts/build.sh

out=$(mktemp -d /tmp/wl-bench-XXXXXX)
trap 'rm -rf "$out"' EXIT
status=0
for name in "${names[@]}"; do
  echo "== $name"
  "$BUILD_DIR/bench/$name" --benchmark_out="$out/$name.json" --benchmark_out_format=json "$@" ||
    { echo "$name failed" >&2; status=1; }
done

python3 - "$out" "${names[@]}" <<'PY'
import json, os, sys
out, names = sys.argv[1], sys.argv[2:]
rows = [("program", "benchmark", "time", "cpu", "iterations", "counters")]
for name in names:
    path = os.path.join(out, name + ".json")
    if not os.path.exists(path):
        rows.append((name, "(no results)", "", "", "", ""))
        continue
    with open(path) as f:
        results = json.load(f).get("benchmarks", [])
    for b in results:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "mean":
            continue
        unit = b.get("time_unit", "ns")
        skip = {"name", "run_name", "run_type", "repetitions", "repetition_index", "threads",
                "iterations", "real_time", "cpu_time", "time_unit", "family_index",
                "per_family_instance_index", "aggregate_name", "aggregate_unit", "label",
                "error_occurred", "error_message"}
        counters = ", ".join(f"{k}={v:.4g}" for k, v in b.items()
                             if k not in skip and isinstance(v, (int, float)))
        if b.get("error_occurred"):
            counters = "error: " + b.get("error_message", "")
        rows.append((name, b["name"], f"{b['real_time']:.4g} {unit}", f"{b['cpu_time']:.4g} {unit}",
                     str(b.get("iterations", "")), counters))
widths = [max(len(r[i]) for r in rows) for i in range(len(rows[0]))]
print()
for i, r in enumerate(rows):
    print("  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())
    if i == 0:
        print("  ".join("-" * w for w in widths))
PY
exit $status
