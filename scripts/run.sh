#!/usr/bin/env bash
# Installs what is missing, builds, and runs the app on its embedded defaults.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec build/wordlark "$@"
