#!/usr/bin/env bash
# What the arm64 stage needs: Debian's cross compiler and qemu-user, and arm64 builds of the
# core's libraries. Prints the root those libraries are in (for -DWORDLARK_ARM64_PREFIX).
#
# Debian's arm64 multiarch packages are not used: libc6:arm64 must have the host's libc6 version,
# and the archive's is newer than the host's, so installing them upgrades the host's C library.
# Instead the libraries are cross-built here from Debian's source packages of the versions the
# host has (googletest from the sources its package ships in /usr/src; nlohmann-json, glm and
# tinygltf are headers only), once: the result is cached outside the clone, keyed by those
# versions.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
JOBS=${JOBS:-$(nproc)}
CACHE=${WORDLARK_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/wordlark}
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

# Tools. None of them may upgrade an installed package (the host's libc above all): the install
# is simulated first and refused if it would.
TOOLS=(g++-aarch64-linux-gnu qemu-user dpkg-dev)
missing=()
for p in "${TOOLS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  $SUDO apt-get update -qq
  upgrades=$(apt-get install -s --no-install-recommends "${missing[@]}" | sed -n 's/^Inst \([^ ]*\) \[.*/\1/p')
  if [ -n "$upgrades" ]; then
    echo "install-arm64-deps: installing ${missing[*]} would upgrade: $upgrades; refused" >&2
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

# The host's versions of the core's libraries, as source package=version.
src_of() { dpkg-query -W -f='${source:Package}=${source:Version}' "$1"; }
FMT=$(src_of libfmt-dev)
TINYXML2=$(src_of libtinyxml2-dev)
GTEST=$(src_of googletest)
JSON=$(src_of nlohmann-json3-dev)
GLM=$(src_of libglm-dev)
TINYGLTF=$(src_of libtinygltf-dev)
CXX_VERSION=$(aarch64-linux-gnu-g++ -dumpfullversion)
KEY=$(printf '%s\n' "$FMT" "$TINYXML2" "$GTEST" "$JSON" "$GLM" "$TINYGLTF" "$CXX_VERSION" |
  cat - scripts/install-arm64-deps.sh cmake/aarch64-linux-gnu.cmake | sha256sum | cut -c1-12)
PREFIX=$CACHE/arm64-deps-$KEY
if [ -f "$PREFIX/.done" ]; then
  echo "$PREFIX"
  exit 0
fi

mkdir -p "$CACHE"
exec 9>"$CACHE/arm64-deps.lock"
flock 9
[ -f "$PREFIX/.done" ] && { echo "$PREFIX"; exit 0; }
WORK=$(mktemp -d "$CACHE/arm64-deps-build.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
LOG=$CACHE/arm64-deps-$KEY.log
: >"$LOG"
fail() { echo "install-arm64-deps: $1 failed; last lines of $LOG:" >&2; tail -20 "$LOG" >&2; exit 1; }
echo "Building the core's libraries for arm64 into $PREFIX (log: $LOG)" >&2

# Source packages through a private apt state: the host's own lists stay as they are. The
# source archives are the host's binary ones, read from its sources.
APTDIR=$CACHE/apt-src
mkdir -p "$APTDIR/parts" "$APTDIR/lists/partial" "$APTDIR/cache/archives/partial"
rm -f "$APTDIR"/parts/*
shopt -s nullglob
for f in /etc/apt/sources.list.d/*.sources; do
  sed 's/^Types:.*/Types: deb-src/' "$f" >"$APTDIR/parts/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  if [ -f "$f" ]; then
    sed -n 's/^deb \(.*\)/deb-src \1/p' "$f" >"$APTDIR/parts/$(basename "$f").list"
  fi
done
APT=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$APTDIR/parts"
  -o Dir::State::Lists="$APTDIR/lists" -o Dir::Cache="$APTDIR/cache" -o APT::Sandbox::User=root)
apt-get "${APT[@]}" update >>"$LOG" 2>&1 || fail "reading the source lists"
mkdir -p "$WORK/dl"
for pkg in "$FMT" "$TINYXML2"; do
  # The host's exact version, or the archive's current one once that is gone from it.
  (cd "$WORK/dl" && { apt-get "${APT[@]}" source --download-only "$pkg" ||
    apt-get "${APT[@]}" source --download-only "${pkg%%=*}"; }) >>"$LOG" 2>&1 ||
    fail "downloading ${pkg%%=*}"
  dsc=$(ls "$WORK/dl/${pkg%%=*}"_*.dsc | head -1)
  dpkg-source -x "$dsc" "$WORK/${pkg%%=*}" >>"$LOG" 2>&1 || fail "unpacking ${pkg%%=*}"
done

STAGE=$WORK/prefix
cross_build() {  # NAME SOURCE_DIR [cmake options...]
  local name=$1 src=$2
  shift 2
  cmake -S "$src" -B "$WORK/build-$name" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/aarch64-linux-gnu.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$STAGE" -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF "$@" \
    >>"$LOG" 2>&1 || fail "configuring $name"
  cmake --build "$WORK/build-$name" -j "$JOBS" >>"$LOG" 2>&1 || fail "building $name"
  cmake --install "$WORK/build-$name" >>"$LOG" 2>&1 || fail "installing $name"
}
cross_build fmt "$WORK/${FMT%%=*}" -DFMT_DOC=OFF -DFMT_TEST=OFF
cross_build tinyxml2 "$WORK/${TINYXML2%%=*}" -Dtinyxml2_BUILD_TESTING=OFF
cross_build googletest /usr/src/googletest -DBUILD_GMOCK=ON
# Headers only: the host's package serves every architecture.
mkdir -p "$STAGE/include" "$STAGE/share/cmake"
cp -r /usr/include/nlohmann "$STAGE/include/"
cp -r /usr/share/cmake/nlohmann_json "$STAGE/share/cmake/"
cp -r /usr/include/glm "$STAGE/include/"
cp -r /usr/share/cmake/glm "$STAGE/share/cmake/"
cp /usr/include/tiny_gltf.h "$STAGE/include/"

touch "$STAGE/.done"
rm -rf "$PREFIX"
mv "$STAGE" "$PREFIX"
echo "$PREFIX"
