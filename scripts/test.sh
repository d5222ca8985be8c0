#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the fuzz targets of tests/fuzz for a bounded
# time, the unit suites, driver scripts and reliability suites under the sanitizers, the same suites as
# released, then the web version in a phone's browser. Longer runs: BUDNI_FUZZ_SECONDS (each fuzz target,
# default 60), BUDNI_KILL_RUNS (kill -9 runs, default 40), BUDNI_SOAK_YEARS (in-game years of random taps,
# default 1).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
mkdir -p build
fuzz_seconds=${BUDNI_FUZZ_SECONDS:-60}
if ! bash scripts/fuzz.sh "$fuzz_seconds" > build/fuzz.log 2>&1; then
  tail -60 build/fuzz.log
  echo "fuzzing found a fault (build/fuzz.log)"
  exit 1
fi
grep '^fuzzing' build/fuzz.log
# The same suites under AddressSanitizer and UndefinedBehaviorSanitizer (with the float-to-integer
# check, which that group leaves out): any memory fault, leak or undefined behaviour fails the run.
sanitizers="-fsanitize=address,undefined,float-cast-overflow"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUDNI_WERROR=ON -DBUDNI_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer -fno-sanitize-recover=all" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null
cmake --build build-asan -j"$(nproc)"
if ! ctest --test-dir build-asan -j"$(nproc)" --output-on-failure > build/sanitized-tests.log 2>&1; then
  grep -E "Failed|ERROR|runtime error" build/sanitized-tests.log | head -40
  echo "the sanitized test run found a fault (build/sanitized-tests.log)"
  exit 1
fi
echo "sanitized test run: $(grep -E 'tests passed' build/sanitized-tests.log)"
# Root writes through read-only files, so the read-only save cases run as an ordinary user too (the
# reliability suite switches users itself, the same way).
as_user() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
if [[ $(id -u) -eq 0 ]] && command -v setpriv >/dev/null && as_user test -x build/tests_platform; then
  as_user build/tests_platform --gtest_filter='ReadOnlySave.*' --gtest_brief=1
fi
ctest --test-dir build -j"$(nproc)" --output-on-failure
# The web version in a phone's browser: its build (libraries cached outside the repository), then the touch
# test in headless Chromium.
if ! bash scripts/web.sh test > build/web-test.log 2>&1; then
  tail -60 build/web-test.log
  echo "the web version's phone test failed (build/web-test.log)"
  exit 1
fi
grep -E "^(web build|first frame|the phone test)" build/web-test.log
