#!/usr/bin/env bash
# Installs the Debian packages budni builds and runs with; does nothing for packages already present.
# With --web, also what the browser build needs (scripts/web.sh).
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libxml2-dev libcurl4-openssl-dev libpng-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core
  clang libclang-rt-dev python3  # libclang-rt-dev: the fuzzer and sanitizer runtimes for scripts/fuzz.sh
  # The desktop package: icons rendered from SVG, dpkg-shlibdeps for its dependencies, the validators
  librsvg2-bin dpkg-dev desktop-file-utils appstream
)
if [[ ${1:-} == --web ]]; then
  # emscripten compiles for the browser; dpkg-dev unpacks the libraries' source packages and tcl generates
  # SQLite's one-file source; the browser test plays the page in Chromium.
  packages+=(emscripten dpkg-dev tcl chromium)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=""
  [[ $(id -u) -ne 0 ]] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}"
fi
