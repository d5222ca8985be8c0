#!/usr/bin/env bash
# The game in a phone's browser. Installs what is missing, builds the web version into build-web/ (its
# libraries once, into a cache outside the repository: scripts/web-deps.sh), then
#   bash scripts/web.sh          serves it on 127.0.0.1 and prints the address (Ctrl+C stops);
#   bash scripts/web.sh test     plays it in headless Chromium with a phone's screen and touch (exit 0: passed).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-serve}
[[ $mode == serve || $mode == test ]] || { echo "usage: scripts/web.sh [test]" >&2; exit 2; }

bash scripts/install-deps.sh --web
# emscripten's optimizer uses Debian's node-acorn, kept where only Debian's own node looks by itself.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
start=$(date +%s)
deps=$(bash scripts/web-deps.sh | tail -1)
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUDNI_WERROR=ON -DBUDNI_TESTS=OFF \
  -DBUDNI_BENCH=OFF -DBUDNI_WEB_DEPS="$deps" -DSQLite3_INCLUDE_DIR="$deps/include" \
  -DSQLite3_LIBRARY="$deps/lib/libsqlite3.a" >/dev/null
cmake --build build-web --target budni -j"$(($(nproc) < 8 ? $(nproc) : 8))"
echo "web build: $(($(date +%s) - start)) s; download: $(du -cb build-web/budni.{wasm,data,js} build-web/index.html |
  awk '/total/ {printf "%.1f MB", $1 / 1e6}')"

if [[ $mode == test ]]; then
  exec python3 tests/web/phone_test.py build-web
fi
exec python3 web/serve.py build-web
