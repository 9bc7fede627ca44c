#!/usr/bin/env bash
# Rebuilds what the built-in profiles' cameras see (needs ImageMagick): a wooden table top in a
# room, as a phone held over it shows it, in portrait.
set -euo pipefail
cd "$(dirname "$0")"
convert -seed 7 -size 1080x1920 gradient:'#ece7dd-#d3cabb' \
  \( -size 1080x1320 plasma:fractal -colorspace gray -motion-blur 0x60+0 -blur 0x2 \
     -auto-level +level-colors '#6a4322,#b98552' \
     -fill '#00000020' -draw "line 0,300 1080,330" -draw "line 0,760 1080,800" \) \
  -geometry +0+600 -composite \
  -fill '#4a3220' -draw "rectangle 0,588 1080,604" \
  -quality 80 table.jpg
