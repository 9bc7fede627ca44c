#!/usr/bin/env bash
# Draws the story selection's built-in icons as SVG and rasterises them to
# assets/UI/Main/*.png (needs rsvg-convert from librsvg2-bin).
set -euo pipefail
OUT=$(cd "$(dirname "$0")/.." && pwd)/assets/UI/Main
mkdir -p "$OUT"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

badge='<circle cx="64" cy="64" r="60" fill="#FF9F1C"/><circle cx="64" cy="64" r="60" fill="none" stroke="#FFFFFF" stroke-width="6"/>'
speaker='<path d="M30 50 H46 L66 32 V96 L46 78 H30 Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="4" stroke-linejoin="round"/>'
svg() { printf '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">%s%s</svg>' "$badge" "$2" > "$TMP/$1.svg"; }

svg Menu '<g stroke="#FFFFFF" stroke-width="10" stroke-linecap="round"><line x1="38" y1="44" x2="90" y2="44"/><line x1="38" y1="64" x2="90" y2="64"/><line x1="38" y1="84" x2="90" y2="84"/></g>'
svg Close-2 '<g stroke="#FFFFFF" stroke-width="11" stroke-linecap="round"><line x1="44" y1="44" x2="84" y2="84"/><line x1="84" y1="44" x2="44" y2="84"/></g>'
# Sound on: the speaker with two waves.
svg Mute "$speaker"'<g fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"><path d="M78 50 Q86 64 78 78"/><path d="M88 40 Q102 64 88 88"/></g>'
# Muted: the speaker with a cross.
svg UnMute "$speaker"'<g stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"><line x1="78" y1="52" x2="100" y2="76"/><line x1="100" y1="52" x2="78" y2="76"/></g>'

for name in Menu Close-2 Mute UnMute; do
  rsvg-convert -w 128 -h 128 -o "$OUT/$name.png" "$TMP/$name.svg"
done
# Soft rolling hills under the carousel: pale, so the story cells stay the brightest thing.
cat > "$TMP/Hills.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="1110" height="560" viewBox="0 0 1110 560">
  <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="#DDF3FF"/></linearGradient></defs>
  <rect width="1110" height="560" fill="url(#sky)"/>
  <path d="M0 330 C180 250 330 250 520 320 S880 400 1110 300 V560 H0 Z" fill="#D4F0C8"/>
  <path d="M0 420 C220 350 420 360 620 420 S960 480 1110 400 V560 H0 Z" fill="#BCE6A8"/>
  <g fill="#FFFFFF" opacity="0.9">
    <circle cx="150" cy="150" r="34"/><circle cx="195" cy="135" r="44"/><circle cx="245" cy="155" r="30"/>
    <circle cx="860" cy="110" r="28"/><circle cx="900" cy="95" r="38"/><circle cx="945" cy="115" r="26"/>
  </g>
</svg>
SVG
rsvg-convert -w 1110 -h 560 -o "$OUT/Hills.png" "$TMP/Hills.svg"
echo "icons written to $OUT"
