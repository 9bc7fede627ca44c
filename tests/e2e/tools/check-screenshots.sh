#!/usr/bin/env bash
# Checks the pictures a scripted run wrote: check-screenshots.sh DIR WIDTH HEIGHT PREFIX NAME...
# Each DIR/PREFIX-NAME.png must exist, decode at WIDTH x HEIGHT, hold a real picture (many
# colours, no single colour over most of it) and differ from the one before it; a NAME
# written NAME:COLOUR must also show that colour over at least 0.5% of its pixels (a progress
# bar, say).
set -uo pipefail
DIR=$1 W=$2 H=$3 PREFIX=$4
shift 4
fail() { echo "check-screenshots: $*" >&2; exit 1; }
prev=""
for spec in "$@"; do
  name=${spec%%:*}
  colour=""
  [ "$spec" != "$name" ] && colour=${spec#*:}
  f="$DIR/$PREFIX-$name.png"
  [ -s "$f" ] || fail "$f was not written"
  read -r w h n < <(identify -format '%w %h %k\n' "$f" 2>/dev/null) || fail "$f does not decode"
  [ "$w" = "$W" ] && [ "$h" = "$H" ] || fail "$f is ${w}x${h}, want ${W}x${H}"
  [ "$n" -ge 64 ] || fail "$f has only $n colours: not a real picture"
  # Share of the picture taken by its most common colour.
  top=$(convert "$f" -format %c histogram:info:- | sort -rn | head -1 | awk '{print $1+0}')
  [ $((top * 100 / (w * h))) -lt 90 ] || fail "$f is one colour over 90% of it"
  if [ -n "$colour" ]; then
    share=$(convert "$f" -alpha off -fill black +opaque "$colour" -fill white -opaque "$colour" \
      -format '%[fx:mean*1000]' info: | cut -d. -f1)
    [ "${share:-0}" -ge 5 ] || fail "$f shows $colour over ${share:-0}/1000 only"
  fi
  if [ -n "$prev" ]; then
    diff=$(compare -metric AE "$prev" "$f" null: 2>&1 | awk '{printf "%d", $1}')
    [ "$diff" -gt $((w * h / 200)) ] 2>/dev/null || fail "$f hardly differs from $prev"
  fi
  prev=$f
  echo "ok $f (${w}x${h}, $n colours)"
done
