#!/usr/bin/env bash
# dialogue-assets.sh DEST: an asset root for a scripted dialogue run: the app's assets, the
# test scenes of tests/e2e/scenes beside the app's scenes, and the sample voice clips under
# voices/.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../../.." && pwd)
DEST=$1
mkdir -p "$DEST/scenes"
for entry in "$ROOT"/assets/*; do
  [ "$(basename "$entry")" = scenes ] || ln -s "$entry" "$DEST/"
done
for scene in "$ROOT"/assets/scenes/*.json "$ROOT"/tests/e2e/scenes/*.json; do
  ln -s "$scene" "$DEST/scenes/"
done
ln -s "$ROOT/samples/voices" "$DEST/voices"
