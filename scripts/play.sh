#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
# Until the window lands, the game plays headless through a short demo of a first day.
exec ./build/budni --headless --script driver_scripts/first_day.txt "$@"
