#!/usr/bin/env bash
# Rasterises the house ads of the desktop ad SDK (our own pictures for our own stories) from the
# SVG sources beside them (needs rsvg-convert from librsvg2-bin). The PNGs are committed; run
# this again only to change a picture.
set -euo pipefail
cd "$(dirname "$0")"
rsvg-convert -w 1080 -h 1920 -o splash.png splash.svg
rsvg-convert -w 1080 -h 257 -o banner.png banner.svg
rsvg-convert -w 900 -h 1200 -o interstitial.png interstitial.svg
ls -l ./*.png
