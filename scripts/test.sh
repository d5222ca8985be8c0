#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit suites and driver scripts.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir build -j"$(nproc)" --output-on-failure
