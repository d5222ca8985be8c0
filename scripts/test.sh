#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the conversation reader's fuzzer for a bounded
# time, then the unit suites and driver scripts.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
mkdir -p build
if ! bash scripts/fuzz-dialogue.sh 60 > build/fuzz-dialogue.log 2>&1; then
  tail -50 build/fuzz-dialogue.log
  echo "fuzzing the conversation reader found a fault (build/fuzz-dialogue.log)"
  exit 1
fi
echo "fuzzing the conversation reader: 60 s, no fault"
# Root writes through read-only files, so the read-only save cases run as an ordinary user too.
as_user() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
if [[ $(id -u) -eq 0 ]] && command -v setpriv >/dev/null && as_user test -x build/tests_platform; then
  as_user build/tests_platform --gtest_filter='ReadOnlySave.*' --gtest_brief=1
fi
ctest --test-dir build -j"$(nproc)" --output-on-failure
