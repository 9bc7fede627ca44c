#!/usr/bin/env bash
# The built-in demo, as a plain start without a display plays it: check-demo.sh WORDLARK
# It must pass every step in order and exit 0, name its folder last, leave a real picture for
# each step (the shark's model visible on the table once placed) and a film that decodes, and
# leave no data folder behind. A demo that cannot reach its content server fails with its
# step named and a non-zero status.
set -uo pipefail
BIN=$1
WORK=$(mktemp -d /tmp/wl-demo-test-XXXXXX)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "check-demo: $*" >&2; exit 1; }

start=$(date +%s%N)
env -u DISPLAY -u WAYLAND_DISPLAY TMPDIR="$WORK" "$BIN" >"$WORK/out.txt" 2>"$WORK/err.txt"
status=$?
ms=$(( ($(date +%s%N) - start) / 1000000 ))
cat "$WORK/out.txt"
[ $status = 0 ] || { cat "$WORK/err.txt" >&2; fail "the demo exited $status"; }
echo "check-demo: the demo took $((ms / 1000)).$(printf %03d $((ms % 1000))) s"

grep -q "^No display: playing the demo" "$WORK/out.txt" || fail "no word that the demo plays for want of a display"
steps=$(grep -c '^\[[0-9]*/9\] ' "$WORK/out.txt")
[ "$steps" = 9 ] || fail "$steps step lines, want 9"
for i in $(seq 1 9); do
  [ "$(grep '^\[[0-9]*/9\] ' "$WORK/out.txt" | sed -n "${i}p" | cut -d/ -f1)" = "[$i" ] ||
    fail "step line $i is out of order"
done
DIR=$(tail -1 "$WORK/out.txt")
case "$DIR" in "$WORK"/wordlark-demo-*) ;; *) fail "the last line \"$DIR\" is not the demo's folder" ;; esac
[ -d "$DIR" ] || fail "$DIR is not a folder"
ls -d "$WORK"/wordlark-demo-device-* 2>/dev/null && fail "the demo left its data folder behind"

# Every step's picture: the phone's size, a real picture, different from the one before.
prev=""
for name in 01-start 02-consent 03-selection 04-download-progress 05-downloaded 06-opening \
            07-scan-prompt 08-scanning 09-plane 10-placement 11-story-reading \
            12-story-second-line 13-story-end 14-selection; do
  f="$DIR/$name.png"
  [ -s "$f" ] || fail "$f was not written"
  read -r w h < <(identify -format '%w %h\n' "$f" 2>/dev/null) || fail "$f does not decode"
  [ "$w" = 1080 ] && [ "$h" = 1920 ] || fail "$f is ${w}x${h}, want 1080x1920"
  # Colours counted on a quarter of it (a blank picture stays one colour when scaled).
  convert "$f" -scale 25% "$WORK/quarter.png" || fail "$f does not decode"
  n=$(identify -format '%k' "$WORK/quarter.png")
  [ "$n" -ge 64 ] || fail "$f has only $n colours: not a real picture"
  top=$(convert "$WORK/quarter.png" -format %c histogram:info:- | sort -rn | head -1 |
    awk '{print $1+0}')
  [ $((top * 100 / (270 * 480))) -lt 90 ] || fail "$f is one colour over 90% of it"
  if [ -n "$prev" ]; then
    diff=$(compare -metric AE "$prev" "$f" null: 2>&1 | awk '{printf "%d", $1}')
    [ "$diff" -gt $((w * h / 200)) ] 2>/dev/null || fail "$f hardly differs from $prev"
  fi
  prev=$f
done

# The download's bar, part filled: the demo's server sends the story at a phone's pace.
bar=$(convert "$DIR/04-download-progress.png" -alpha off -fill black +opaque "rgb(76,175,80)" \
  -fill white -opaque "rgb(76,175,80)" -format '%[fx:round(mean*1000)]' info:)
echo "check-demo: the download's bar fills $bar/1000 of its picture"
[ "$bar" -ge 3 ] || fail "the download picture shows no progress ($bar/1000 bar green)"

# The model on the table: the shark's sea is blue, which neither the table nor the letter toys
# are. Share of such pixels in the lower screen, where the table is seen, per mille.
sea() {
  convert "$1" -crop 1080x1000+0+700 -scale 25% -fx '(b-r>0.12 && b-g>0.06)?1:0' \
    -format '%[fx:round(mean*1000)]' info:
}
before=$(sea "$DIR/09-plane.png")
placed=$(sea "$DIR/10-placement.png")
echo "check-demo: model-blue on the table: $before/1000 before placement, $placed/1000 after"
[ "$placed" -ge 50 ] || fail "the placement picture shows no model ($placed/1000 model-blue)"
[ "$placed" -ge $((before * 10 + 10)) ] || fail "placement adds little: $before -> $placed per mille"

# The film: H.264 at half the screen's size, every frame decodes, as many as the demo said.
film="$DIR/demo.mp4"
[ -s "$film" ] || fail "no film"
read -r codec fw fh frames < <(ffprobe -v error -count_frames -select_streams v:0 \
  -show_entries stream=codec_name,width,height,nb_read_frames -of csv=p=0 "$film" | tr ',' ' ')
[ "$codec" = h264 ] || fail "the film is $codec, want h264"
[ "$fw" = 540 ] && [ "$fh" = 960 ] || fail "the film is ${fw}x${fh}, want 540x960"
said=$(sed -n 's/.*demo\.mp4 (\([0-9]*\) frames).*/\1/p' "$WORK/out.txt")
[ "${frames:-0}" -gt 0 ] || fail "the film decodes to no frame"
# A decoder may hold back the last frame of a film with B-frames.
[ $((said - frames)) -le 1 ] && [ "$frames" -le "$said" ] ||
  fail "the film decodes to $frames frames, the demo wrote $said"
echo "check-demo: film $codec ${fw}x${fh}, $frames frames"
[ -s "$DIR/wordlark.log" ] || fail "no log"
grep -q "OnLetterDetectorCompleted: SHARK" "$DIR/wordlark.log" || fail "the log has no reading of SHARK"
grep -q "TFliteListener::onResultSuccess" "$DIR/wordlark.log" ||
  fail "the word was not read by the letter detector"

# No content server: the demo stops in the step that needs it and says so.
"$BIN" --demo-dir "$WORK/unreachable" --host http://127.0.0.1:9/magic/ \
  >"$WORK/out2.txt" 2>"$WORK/err2.txt"
status=$?
[ $status = 1 ] || fail "a demo without its server exited $status, want 1"
grep -q "^failed in step 2/9 (consent)" "$WORK/err2.txt" || { cat "$WORK/err2.txt" >&2; fail "the failed step is not named"; }
grep -q "^Demo failed after" "$WORK/err2.txt" || fail "no closing line for the failed demo"
grep -qx "$WORK/unreachable" "$WORK/err2.txt" || fail "the failed demo does not name its folder"
echo "check-demo: ok"
