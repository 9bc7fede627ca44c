#!/usr/bin/env bash
# Draws the dialogue panel's pictures as SVG and rasterises them to assets/UI/Dialogue/*.png
# (needs rsvg-convert from librsvg2-bin): the turn icon's microphone and skip pictures and the
# panel's background band.
set -euo pipefail
OUT=$(cd "$(dirname "$0")/.." && pwd)/assets/UI/Dialogue
mkdir -p "$OUT"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# The same round orange badge as the story selection's icons.
badge='<circle cx="64" cy="64" r="60" fill="#FF9F1C"/><circle cx="64" cy="64" r="60" fill="none" stroke="#FFFFFF" stroke-width="6"/>'
svg() { printf '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">%s%s</svg>' "$badge" "$2" > "$TMP/$1.svg"; }

# Listening: a microphone on its stand.
svg Mic '<rect x="50" y="26" width="28" height="48" rx="14" fill="#FFFFFF"/><g fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"><path d="M38 60 Q38 88 64 88 Q90 88 90 60"/><line x1="64" y1="88" x2="64" y2="102"/><line x1="48" y1="104" x2="80" y2="104"/></g>'
# Go on: two forward triangles and a bar.
svg Skip '<path d="M34 40 L62 64 L34 88 Z M62 40 L90 64 L62 88 Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="4" stroke-linejoin="round"/><rect x="90" y="40" width="8" height="48" rx="3" fill="#FFFFFF"/>'

for name in Mic Skip; do
  rsvg-convert -w 128 -h 128 -o "$OUT/$name.png" "$TMP/$name.svg"
done

# The band behind a line: white, soft at the top, stretched across the screen and tinted by the
# panel's background colour.
cat > "$TMP/DialogueBackground.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="16" height="256" viewBox="0 0 16 256">
  <defs><linearGradient id="soft" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#FFFFFF" stop-opacity="0"/>
    <stop offset="0.3" stop-color="#FFFFFF" stop-opacity="1"/>
    <stop offset="1" stop-color="#FFFFFF" stop-opacity="1"/></linearGradient></defs>
  <rect width="16" height="256" fill="url(#soft)"/>
</svg>
SVG
rsvg-convert -w 16 -h 256 -o "$OUT/DialogueBackground.png" "$TMP/DialogueBackground.svg"
