#!/usr/bin/env bash
# Installs what is missing and builds budni into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUDNI_WERROR=ON "$@" >/dev/null
cmake --build build -j"$(nproc)"
