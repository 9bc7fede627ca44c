#!/usr/bin/env bash
# Installs what is missing, builds, and runs the app on its embedded defaults: a window where
# there is a display, else the built-in demo (a story's whole road, pictures and a film).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec build/wordlark "$@"
