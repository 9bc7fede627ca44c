#!/usr/bin/env bash
# Draws the AR scene's pictures as SVG and rasterises them (needs rsvg-convert from
# librsvg2-bin): assets/UI/Story/*.png and the close button's two icons in assets/UI/Main.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
STORY=$ROOT/assets/UI/Story
MAIN=$ROOT/assets/UI/Main
mkdir -p "$STORY" "$MAIN"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# draw NAME WIDTH HEIGHT OUTDIR BODY: one picture from its SVG body.
draw() {
  printf '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">%s</svg>' \
    "$2" "$3" "$2" "$3" "$5" > "$TMP/$1.svg"
  rsvg-convert -w "$2" -h "$3" -o "$4/$1.png" "$TMP/$1.svg"
}

# The close button: home (leave the scene) and a cross (close the story), on the orange badge
# of the selection scene's icons.
badge='<circle cx="64" cy="64" r="60" fill="#FF9F1C"/><circle cx="64" cy="64" r="60" fill="none" stroke="#FFFFFF" stroke-width="6"/>'
draw Home 128 128 "$MAIN" "$badge"'<path d="M34 66 L64 38 L94 66" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/><path d="M44 62 V92 H84 V62" fill="#FFFFFF"/><rect x="58" y="74" width="12" height="18" fill="#FF9F1C"/>'
draw Close 128 128 "$MAIN" '<circle cx="64" cy="64" r="60" fill="#F25F5C"/><circle cx="64" cy="64" r="60" fill="none" stroke="#FFFFFF" stroke-width="6"/><g stroke="#FFFFFF" stroke-width="11" stroke-linecap="round"><line x1="44" y1="44" x2="84" y2="84"/><line x1="84" y1="44" x2="44" y2="84"/></g>'

# The scan button: a big round button with a viewfinder and the sweep in it.
draw ScanButton 260 260 "$STORY" '<defs><radialGradient id="g" cx="0.5" cy="0.4" r="0.6"><stop offset="0" stop-color="#FFC15E"/><stop offset="1" stop-color="#FF8C00"/></radialGradient></defs>
<circle cx="130" cy="130" r="122" fill="url(#g)"/><circle cx="130" cy="130" r="122" fill="none" stroke="#FFFFFF" stroke-width="10"/>
<g fill="none" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round" stroke-linejoin="round">
<path d="M72 100 V72 H100"/><path d="M160 72 H188 V100"/><path d="M188 160 V188 H160"/><path d="M100 188 H72 V160"/></g>
<line x1="84" y1="130" x2="176" y2="130" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.9"/>'

# The scanning line: a bright core fading out above and below, across the whole width.
draw ScanLine 1080 80 "$STORY" '<defs><linearGradient id="v" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#3DF5FF" stop-opacity="0"/><stop offset="0.5" stop-color="#3DF5FF" stop-opacity="0.9"/><stop offset="1" stop-color="#3DF5FF" stop-opacity="0"/></linearGradient>
<linearGradient id="h" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0"/><stop offset="0.2" stop-color="#FFFFFF"/><stop offset="0.8" stop-color="#FFFFFF"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient>
<mask id="m"><rect width="1080" height="80" fill="url(#h)"/></mask></defs>
<g mask="url(#m)"><rect width="1080" height="80" fill="url(#v)"/><rect y="37" width="1080" height="6" fill="#FFFFFF"/></g>'

# Rounded panels behind the prompt and the title.
draw PromptBar 940 170 "$STORY" '<rect x="4" y="4" width="932" height="162" rx="81" fill="#FFFFFF" fill-opacity="0.92" stroke="#FF9F1C" stroke-width="8"/>'
draw TitleBanner 760 150 "$STORY" '<path d="M40 20 H720 L700 75 L720 130 H40 L60 75 Z" fill="#FF9F1C"/><path d="M40 20 H720 L700 75 L720 130 H40 L60 75 Z" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linejoin="round"/>'

# Plane search: a phone sweeping slowly over a table whose plane shows as a dotted outline.
draw HintDemo 520 400 "$STORY" '<path d="M60 300 L460 300 L400 220 L120 220 Z" fill="#FFFFFF" fill-opacity="0.25" stroke="#FFFFFF" stroke-width="6" stroke-dasharray="18 12" stroke-linejoin="round"/>
<g transform="rotate(-12 260 140)"><rect x="200" y="40" width="120" height="200" rx="18" fill="#333333" stroke="#FFFFFF" stroke-width="8"/><rect x="214" y="62" width="92" height="150" rx="6" fill="#8FD3FF"/></g>
<g fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"><path d="M120 130 Q90 160 120 190"/><path d="M400 130 Q430 160 400 190"/></g>'

# Tap to place: a finger touching the middle of the found plane.
draw HintTap 400 400 "$STORY" '<path d="M40 320 L360 320 L310 240 L90 240 Z" fill="#FFFFFF" fill-opacity="0.35" stroke="#FFFFFF" stroke-width="6" stroke-linejoin="round"/>
<circle cx="200" cy="280" r="26" fill="none" stroke="#FFFFFF" stroke-width="6"/><circle cx="200" cy="280" r="46" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.6"/>
<path d="M188 276 V120 a16 16 0 0 1 32 0 V200 l40 8 a22 22 0 0 1 18 26 l-14 60 H196 l-44 -50 a16 16 0 0 1 24 -20 Z" fill="#FFE0C2" stroke="#8A5A3B" stroke-width="6" stroke-linejoin="round"/>'

# The gesture guide: two fingers pinching and turning the story model.
draw Guide 600 420 "$STORY" '<circle cx="300" cy="210" r="120" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-dasharray="20 14"/>
<g fill="#FFFFFF"><path d="M150 120 l36 -10 l-10 36 Z"/><path d="M450 300 l-36 10 l10 -36 Z"/></g>
<g fill="#FFE0C2" stroke="#8A5A3B" stroke-width="6" stroke-linejoin="round">
<path d="M196 170 a20 20 0 0 1 36 -14 l34 70 l-34 16 Z"/><path d="M404 250 a20 20 0 0 1 -36 14 l-34 -70 l34 -16 Z"/></g>
<g fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"><path d="M250 120 Q300 90 350 120"/><path d="M250 300 Q300 330 350 300"/></g>'

# Loading: a ring with a bright arc.
draw Loading 200 200 "$STORY" '<circle cx="100" cy="100" r="76" fill="none" stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="18"/><path d="M100 24 A76 76 0 0 1 176 100" fill="none" stroke="#FF9F1C" stroke-width="18" stroke-linecap="round"/>'

# The screenshot button: a camera on the badge.
draw Capture 128 128 "$STORY" "$badge"'<rect x="32" y="48" width="64" height="44" rx="8" fill="#FFFFFF"/><rect x="52" y="38" width="24" height="14" rx="4" fill="#FFFFFF"/><circle cx="64" cy="70" r="13" fill="#FF9F1C"/><circle cx="64" cy="70" r="7" fill="#FFFFFF"/>'

echo "AR scene pictures written to $STORY and $MAIN"
