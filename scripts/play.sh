#!/usr/bin/env bash
# Installs what is missing, builds, and opens the game's window on the main menu.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec ./build/budni "$@"
