#!/usr/bin/env bash
# Regenerates the sample media, placeholder story files and the server manifest from the
# catalogue. Usage: samples/make-samples.sh [path/to/wordlark-content]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
TOOL="${1:-$ROOT/build/wordlark-content}"
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
CATALOGUE="$ROOT/assets/storycfg.json"
SERVER="$ROOT/samples/server"
mkdir -p "$ROOT/assets/UI/Stories" "$ROOT/assets/Videos" "$SERVER/android"

# filename and colour of every story, in catalogue order.
mapfile -t STORIES < <(python3 -c '
import json, sys
for s in json.load(open(sys.argv[1]))["story"]:
    print(s["filename"], s["color"].lstrip("#"), s["title"])
' "$CATALOGUE")

for line in "${STORIES[@]}"; do
  read -r name colour title <<<"$line"
  ff() { ffmpeg -hide_banner -loglevel error -y "$@"; }
  text="drawtext=fontfile=$FONT:text='$title':fontcolor=white:fontsize=56:x=(w-text_w)/2:y=(h-text_h)/2"
  ff -f lavfi -i "color=c=0x$colour:s=300x400" -frames:v 1 -vf "$text" \
     "$ROOT/assets/UI/Stories/$name.png"
  ff -f lavfi -i "color=c=0x$colour:s=480x300" -frames:v 1 -vf "$text" \
     "$ROOT/assets/UI/Stories/${name}_pad.png"
  # Landscape like the preview box (16:9), a title gliding across: enough motion to see the
  # player run.
  ff -f lavfi -i "color=c=0x$colour:s=640x360:d=2.5:r=15" \
     -vf "drawtext=fontfile=$FONT:text='$title':fontcolor=white:fontsize=72:borderw=3:bordercolor=black@0.25:x=(w-text_w)/2-60+t*48:y=(h-text_h)/2" \
     -c:v libx264 -preset veryslow -crf 32 -pix_fmt yuv420p -movflags +faststart \
     "$ROOT/assets/Videos/$name.mp4"
  # Placeholder until the real bundle exists: over 1024 bytes so its checksum is real.
  {
    echo "WORDLARK PLACEHOLDER STORY BUNDLE: $name"
    for i in $(seq 1 96); do echo "$name $title line $i: the real asset bundle replaces this file"; done
  } >"$SERVER/android/$name"
done

"$TOOL" manifest build "$SERVER/android" --base-url "http://127.0.0.1:8212/magic/android/" \
  --catalogue "$CATALOGUE" --out "$SERVER/android/Wordlark.xml"
