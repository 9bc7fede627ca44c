#!/usr/bin/env bash
# Regenerates the catalogue's sample pictures and preview videos. The story bundles and the
# served manifest are the build's (samples/CMakeLists.txt packs samples/bundles/<story> into
# samples/server/android); their models come from samples/bundles/<story>/make_model.py.
# Usage: samples/make-samples.sh [STORY...]   (the file names of the stories to make; default
# every story in the catalogue)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
CATALOGUE="$ROOT/assets/storycfg.json"
mkdir -p "$ROOT/assets/UI/Stories" "$ROOT/assets/Videos"

# filename and colour of every story (or of those named), in catalogue order.
mapfile -t STORIES < <(python3 -c '
import json, sys
for s in json.load(open(sys.argv[1]))["story"]:
    if len(sys.argv) == 2 or s["filename"] in sys.argv[2:]:
        print(s["filename"], s["color"].lstrip("#"), s["title"])
' "$CATALOGUE" "$@")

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
done
