#!/usr/bin/env bash
# The app in a real X window: run-window-test.sh WORDLARK
# Starts Xvfb on a free display, runs the phone profile, waits for the startup video and story
# selection, clicks the privacy panel's OK with the mouse, checks the consent was stored, takes
# a picture through the X server and leaves with the back key (Escape) pressed twice.
# Exits 77 (skipped) when Xvfb is not installed.
set -uo pipefail
BIN=$1
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
command -v Xvfb >/dev/null || { echo "Xvfb not installed: skipped"; exit 77; }
for tool in xdotool import identify compare python3; do
  command -v "$tool" >/dev/null || { echo "$tool missing" >&2; exit 1; }
done

WORK=$(mktemp -d /tmp/wl-window-XXXXXX)
XVFB_PID="" APP_PID=""
cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
  echo "window test: $*" >&2
  echo "--- app log (tail) ---" >&2
  tail -20 "$WORK/app.log" >&2 2>/dev/null
  exit 1
}
# wait_for SECONDS COMMAND...: polls COMMAND every 0.2 s until it succeeds.
wait_for() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.2
  done
}
logged() { grep -qF -- "$1" "$WORK/app.log"; }

# -displayfd lets the server choose a free display and tell us its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
wait_for 10 test -s "$WORK/display" || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
export DISPLAY=":$(head -1 "$WORK/display")"

mkdir "$WORK/data"
SDL_AUDIODRIVER=dummy timeout 120 "$BIN" --profile phone --data-dir "$WORK/data" \
  >"$WORK/app.log" 2>&1 &
APP_PID=$!

wait_for 20 logged "Scene loaded: Start" || fail "no startup scene"
wait_for 30 logged "Scene loaded: SelectStoryPhone" || fail "the startup video did not lead to story selection"
wait_for 30 logged "CurrentStoryContent::InitWithStoryDataItem(" || fail "story selection shows no story"
grep -q "SHOW_PRIVACY" "$WORK/data"/*.json 2>/dev/null && fail "consent stored before anyone agreed"

window_id() { WIN=$(xdotool search --name '^Wordlark$' 2>/dev/null | head -1); [ -n "$WIN" ]; }
wait_for 10 window_id || fail "no Wordlark window"
eval "$(xdotool getwindowgeometry --shell "$WIN")"
echo "window $WIN at $X,$Y size ${WIDTH}x${HEIGHT} on $DISPLAY"
sleep 1  # let the selection settle behind the consent panel
import -window root "$WORK/before.png" || fail "no picture of the screen"

# OK's centre in the phone's 1080x1920 pixels, from the panel's layout (canvas of the same size).
read -r OKX OKY < <(python3 - "$ROOT/assets/prefabs/Panels/PrivacyPanel.json" <<'PY'
import json, sys
panel = json.load(open(sys.argv[1]))
dialog = next(c for c in panel["children"] if c["name"] == "Dialog")
ok = next(c for c in dialog["children"] if c["name"] == "OnOK")
dx, dy = dialog["rect"]["anchoredPosition"]
dh = dialog["rect"]["sizeDelta"][1]
ax, ay = ok["rect"]["anchorMin"]
ox, oy = ok["rect"]["anchoredPosition"]
dw = dialog["rect"]["sizeDelta"][0]
x = 540 + dx - dw / 2 + ax * dw + ox
up = 960 + dy - dh / 2 + ay * dh + oy  # from the bottom
print(round(x), round(1920 - up))
PY
)
# The window shows the 1080x1920 screen scaled to fit, centred if its shape differs.
read -r SX SY < <(awk -v x="$OKX" -v y="$OKY" -v wx="$X" -v wy="$Y" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
  s = w / 1080; if (h / 1920 < s) s = h / 1920
  printf "%d %d\n", wx + (w - 1080 * s) / 2 + x * s, wy + (h - 1920 * s) / 2 + y * s }')
echo "clicking OK at $SX,$SY (phone $OKX,$OKY)"
xdotool mousemove "$SX" "$SY" mousedown 1 sleep 0.2 mouseup 1

stored() { python3 -c '
import json, sys, glob
for f in glob.glob(sys.argv[1] + "/*.json"):
    if json.load(open(f)).get("int", {}).get("SHOW_PRIVACY") == 0: sys.exit(0)
sys.exit(1)' "$WORK/data" 2>/dev/null; }
wait_for 10 stored || fail "the click on OK did not store SHOW_PRIVACY 0"
sleep 1  # the panel is gone on the next frames
import -window root "$WORK/after.png" || fail "no picture of the screen"

read -r w h n < <(identify -format '%w %h %k\n' "$WORK/after.png")
[ "$w" = 1280 ] && [ "$h" = 1024 ] || fail "screen picture is ${w}x${h}"
[ "$n" -ge 64 ] || fail "screen picture has only $n colours: the window shows nothing"
# Inside the window the picture must be the app's: bright, not the black root behind it.
mean=$(convert "$WORK/after.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" -colorspace Gray \
  -format '%[fx:int(mean*100)]' info:)
[ "$mean" -ge 40 ] || fail "the window is dark (mean grey $mean%)"
changed=$(compare -metric AE "$WORK/before.png" "$WORK/after.png" null: 2>&1 | awk '{printf "%d", $1}')
[ "$changed" -gt $((WIDTH * HEIGHT / 10)) ] || fail "the consent panel did not go away ($changed pixels changed)"
[ -n "${WORDLARK_SCREENSHOT_DIR:-}" ] && mkdir -p "$WORDLARK_SCREENSHOT_DIR" &&
  cp "$WORK/after.png" "$WORDLARK_SCREENSHOT_DIR/window-phone.png"

# Back twice leaves story selection: the app ends by itself.
xdotool key --window "$WIN" Escape
wait_for 5 logged "Toast: " || fail "the back key showed no toast"
sleep 0.3
xdotool key --window "$WIN" Escape
wait_for 10 sh -c "! kill -0 $APP_PID 2>/dev/null" || fail "the app did not quit on the second back key"
wait "$APP_PID"
rc=$?
APP_PID=""
[ "$rc" = 0 ] || fail "the app exited with $rc"
echo "window test passed"
