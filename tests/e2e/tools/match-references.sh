#!/usr/bin/env bash
# Compares pictures of a run with references: match-references.sh DIR REFDIR PREFIX NAME...
# Each DIR/PREFIX-NAME.png must show what REFDIR/PREFIX-NAME.png shows. A pixel of one
# picture matches when every channel lies within FUZZ (default 6%) of the range the other
# picture holds in the 3 x 3 pixels around it, so an edge or a glyph one pixel off still
# matches while a missing glyph does not (the check runs both ways). At most MAX_PER_100K
# (default 20) pixels in 100 000 may miss.
set -uo pipefail
DIR=$1 REF=$2 PREFIX=$3
shift 3
FUZZ=${FUZZ:-6}
MAX_PER_100K=${MAX_PER_100K:-20}
fail() { echo "match-references: $*" >&2; exit 1; }
# misses A B: the share of A's pixels outside the 3 x 3 range of B by more than FUZZ in some
# channel. (X Y -compose Minus_Src: X - Y, clamped at 0.)
misses() {
  convert "$1" -alpha off -write mpr:A +delete "$2" -alpha off -write mpr:B +delete \
    \( mpr:A \( mpr:B -morphology Dilate Square:1 \) -compose Minus_Src -composite \) \
    \( \( mpr:B -morphology Erode Square:1 \) mpr:A -compose Minus_Src -composite \) \
    -compose Lighten -composite -separate -evaluate-sequence Max -threshold "$FUZZ%" \
    -format '%[fx:mean]\n' info: | awk -v n="$3" '{ printf "%d\n", $1 * n + 0.5 }'
}

for name in "$@"; do
  shot="$DIR/$PREFIX-$name.png" ref="$REF/$PREFIX-$name.png"
  [ -s "$shot" ] || fail "$shot was not written"
  [ -s "$ref" ] || fail "no reference $ref"
  read -r w h < <(identify -format '%w %h\n' "$shot") || fail "$shot does not decode"
  read -r rw rh < <(identify -format '%w %h\n' "$ref") || fail "$ref does not decode"
  [ "$w" = "$rw" ] && [ "$h" = "$rh" ] || fail "$shot is ${w}x${h}, the reference ${rw}x${rh}"
  extra=$(misses "$shot" "$ref" $((w * h)))
  lost=$(misses "$ref" "$shot" $((w * h)))
  worst=$((extra > lost ? extra : lost))
  per100k=$((worst * 100000 / (w * h)))
  echo "$shot: $extra pixels not in the reference, $lost of it missing ($per100k in 100 000)"
  [ "$per100k" -le "$MAX_PER_100K" ] || fail "$shot differs from $ref"
done
