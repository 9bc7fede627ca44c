#!/usr/bin/env bash
# Installs every Debian package the project needs; quiet and quick when all are there.
set -euo pipefail
PKGS=(
  build-essential cmake ninja-build pkg-config ccache clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libfmt-dev nlohmann-json3-dev libtinyxml2-dev libglm-dev
  libcurl4-openssl-dev libmicrohttpd-dev nginx-light
  ffmpeg fonts-dejavu-core
  libegl-dev libgles-dev libgl1-mesa-dri libegl-mesa0
  libsdl2-dev libfreetype-dev libharfbuzz-dev libfontconfig-dev fonts-noto-cjk
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev libavdevice-dev
  libpng-dev libturbojpeg0-dev xvfb xdotool x11-apps imagemagick librsvg2-bin python3
  libtinygltf-dev libzip-dev
  libtesseract-dev tesseract-ocr-eng libopencv-imgproc-dev
  libpocketsphinx-dev libsphinxbase-dev pocketsphinx-en-us espeak-ng
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
