#!/usr/bin/env bash
# Another instance of the app ($WORDLARK) on the same data directory ($DATA), caught in the
# middle of downloading story 0 from a trickling server.
#   partial-download.sh start PID_FILE HOST   start it; returns once its partial file is there
#   partial-download.sh kill PID_FILE         SIGKILL it; checks that the partial file stays
set -euo pipefail
verb=$1 pidfile=$2
partial() { compgen -G "$DATA/.shark.tmp-$1-*" >/dev/null; }
# Gone, or a zombie nobody reaps yet.
ended() { [ ! -e "/proc/$1" ] || grep -q '^State:[[:space:]]*Z' "/proc/$1/status"; }
# The lock on each of its partial files can be had: what the next start's cleaner relies on.
# A zombie leader may still have threads on their way out, and the last of them drops it.
unlocked() {
  local f
  for f in "$DATA"/.shark.tmp-"$1"-*; do
    [ -e "$f" ] || continue
    flock -n "$f" true || return 1
  done
}

case $verb in
start)
  setsid "$WORDLARK" --headless --profile phone --data-dir "$DATA" --host "$3" \
    --script "$(dirname "$0")/download-story-0.wls" >"$pidfile.log" 2>&1 &
  pid=$!
  echo "$pid" >"$pidfile"
  for _ in $(seq 1 300); do
    partial "$pid" && exit 0
    if ended "$pid"; then echo "instance $pid ended early:" >&2; cat "$pidfile.log" >&2; exit 1; fi
    sleep 0.1
  done
  echo "instance $pid shows no partial download" >&2
  exit 1
  ;;
kill)
  pid=$(cat "$pidfile")
  kill -KILL "$pid"
  for _ in $(seq 1 100); do ended "$pid" && break; sleep 0.05; done
  ended "$pid" || { echo "instance $pid survived SIGKILL" >&2; exit 1; }
  for _ in $(seq 1 200); do unlocked "$pid" && break; sleep 0.05; done
  unlocked "$pid" || { echo "instance $pid still holds its partial file's lock" >&2; exit 1; }
  partial "$pid" || { echo "instance $pid left no partial file to clean up" >&2; exit 1; }
  ;;
*)
  echo "usage: partial-download.sh start|kill PID_FILE [HOST]" >&2
  exit 2
  ;;
esac
