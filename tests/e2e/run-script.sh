#!/usr/bin/env bash
# Runs one scripted end-to-end test: run-script.sh WORDLARK SCRIPT.wls
# A script may hold several runs of the app, split by lines "#--- restart ---"; all runs share
# one fresh data directory. Each run may start with header lines:
#   # args: --profile pad          extra command-line arguments ($DATA, $E2E and $(...) expand)
#   # before: printf x > "$DATA/f"  a shell line run first ($DATA is the data directory)
#   # expect-exit: 1               the exit status this run must end with (default 0)
#   # after: check "$SHOTS"        a shell line run once the run has ended as expected
# $SHOTS is the screenshot directory (WORDLARK_SCREENSHOT_DIR when set); $WORDLARK is the app,
# for header lines that run another instance of it.
set -uo pipefail
BIN=$1
SCRIPT=$2
DATA=$(mktemp -d /tmp/wl-e2e-XXXXXX)
SHOTS=${WORDLARK_SCREENSHOT_DIR:-$DATA/screenshots}
mkdir -p "$SHOTS"
trap 'rm -rf "$DATA"' EXIT
E2E=$(cd "$(dirname "$SCRIPT")" && pwd)
WORDLARK=$BIN
export DATA E2E SHOTS WORDLARK

part=0
status=0
csplit -s -z -f "$DATA/part-" "$SCRIPT" '/^#--- restart ---/' '{*}' 2>/dev/null || cp "$SCRIPT" "$DATA/part-00"
for piece in "$DATA"/part-*; do
  part=$((part + 1))
  want=$(sed -n 's/^# expect-exit: //p' "$piece" | head -1)
  want=${want:-0}
  while IFS= read -r line; do
    bash -c "$line" || { echo "run $part: before-line failed: $line" >&2; exit 1; }
  done < <(sed -n 's/^# before: //p' "$piece")
  # Arguments are expanded after the before-lines, so they can name what those started
  # (e.g. --host http://127.0.0.1:$(cat "$DATA/slow.port")/magic).
  args=$(sed -n 's/^# args: //p' "$piece" | tr '\n' ' ')
  args=$(eval "echo $args")
  # shellcheck disable=SC2086
  "$BIN" --headless --data-dir "$DATA" --screenshot-dir "$SHOTS" $args --script "$piece"
  got=$?
  if [ "$got" != "$want" ]; then
    echo "run $part of $(basename "$SCRIPT") exited $got, expected $want" >&2
    status=1
    break
  fi
  while IFS= read -r line; do
    bash -c "$line" || { echo "run $part: after-line failed: $line" >&2; status=1; }
  done < <(sed -n 's/^# after: //p' "$piece")
  [ $status = 0 ] || break
done
exit $status
