#!/usr/bin/env bash
# Builds the libraries the browser build links, for WebAssembly, from Debian's source packages: SDL2 with
# SDL2_ttf and SDL2_image, FreeType, libpng, zlib, SQLite and libxml2, each at the version of
# the desktop build's -dev package. They are built once into a cache folder outside the repository
# (${BUDNI_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/budni-web}), in a prefix named by the emscripten
# version, the source versions and this script, and reused by every later build.
# Prints the prefix on its last line.
set -euo pipefail
cache=${BUDNI_WEB_CACHE:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/budni-web}
jobs=$(($(nproc) < 8 ? $(nproc) : 8))
log() { echo "web-deps: $*" >&2; }

# source package : the -dev package whose installed version it follows, in build order
libs=(zlib:zlib1g-dev libpng1.6:libpng-dev freetype:libfreetype-dev sqlite3:libsqlite3-dev
  libxml2:libxml2-dev libsdl2:libsdl2-dev libsdl2-ttf:libsdl2-ttf-dev libsdl2-image:libsdl2-image-dev)

declare -A version
key="emcc $(emcc -dumpversion) $(sha256sum "${BASH_SOURCE[0]}" | cut -c1-16)"
for lib in "${libs[@]}"; do
  pkg=${lib%%:*}
  version[$pkg]=$(dpkg-query -W -f='${source:Version}' "${lib#*:}")
  key+=" $pkg=${version[$pkg]}"
done
prefix=$cache/deps-$(echo "$key" | sha256sum | cut -c1-16)
mkdir -p "$cache"
exec 9>"$cache/lock"
flock 9  # one build of the cache at a time
if [[ -f $prefix/complete ]]; then
  touch "$prefix/complete"
  echo "$prefix"
  exit 0
fi
log "building the browser's libraries into $prefix (once)"
rm -rf "$prefix" "$cache/build"
mkdir -p "$prefix/include" "$prefix/lib" "$cache/src" "$cache/build"

# Source packages come through a private apt configuration: the machine's own sources, as deb-src.
apt_dir=$cache/apt
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=$(id -un)")
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache"
rm -f "$apt_dir"/sources.list.d/*
: >"$apt_dir/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [[ -f $f ]] && sed -nE 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$apt_dir/sources.list"
done
for f in /etc/apt/sources.list.d/*.sources; do
  [[ -f $f ]] && sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
apt_updated=false

# Unpacks (once) the source package at its version, or at the newest the archive still carries of the
# same upstream release when that one has gone; prints its folder.
fetch() {
  local pkg=$1 want=$2 dir
  dir=$(find "$cache/src" -mindepth 1 -maxdepth 1 -name "$pkg=${want%-*}-*" -type d | sort | tail -1)
  if [[ -z $dir ]]; then
    if ! $apt_updated; then
      apt-get -qq "${apt_opts[@]}" update >&2
      apt_updated=true
    fi
    local candidates
    candidates=$({
      echo "$want"
      apt-cache "${apt_opts[@]}" showsrc "$pkg" | awk '/^Version:/ {print $2}' | sort -urV
    } | awk -v up="${want%-*}" 'index($0, up "-") == 1 && !seen[$0]++')
    local tmp=$cache/src/.fetch
    for v in $candidates; do
      rm -rf "$tmp" && mkdir -p "$tmp"
      if (cd "$tmp" && apt-get -qq "${apt_opts[@]}" source "$pkg=$v" >/dev/null 2>&1); then
        [[ $v != "$want" ]] && log "$pkg $want is gone from the archive; using $v"
        dir=$cache/src/$pkg=$v
        mv "$(find "$tmp" -mindepth 1 -maxdepth 1 -type d | head -1)" "$dir"
        break
      fi
    done
    rm -rf "$tmp"
    [[ -n $dir ]] || { log "cannot fetch the source package $pkg $want"; exit 1; }
  fi
  echo "$dir"
}

cmake_lib() {
  local name=$1 src=$2
  shift 2
  emcmake cmake -S "$src" -B "$cache/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/build/$name.log" 2>&1 &&
    cmake --build "$cache/build/$name" -j"$jobs" >>"$cache/build/$name.log" 2>&1 &&
    cmake --install "$cache/build/$name" >>"$cache/build/$name.log" 2>&1 ||
    { tail -30 "$cache/build/$name.log" >&2; log "building $name failed ($cache/build/$name.log)"; exit 1; }
}

for lib in "${libs[@]}"; do
  pkg=${lib%%:*}
  src=$(fetch "$pkg" "${version[$pkg]}")
  log "$pkg ${src##*=}"
  case $pkg in
    zlib)
      # Only the library's own sources: its CMake build would also make a shared copy of the same name.
      out=$cache/build/zlib && mkdir -p "$out"
      (cd "$out" && emcc -O2 -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$src"/{adler32,compress,crc32,deflate,gzclose,gzlib,gzread,gzwrite,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c)
      emar rcs "$prefix/lib/libz.a" "$out"/*.o
      cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"
      ;;
    libpng1.6)
      cmake_lib libpng "$src" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
        -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"
      ;;
    freetype)
      # With the zlib above, not a copy of its own that would clash with it at the link.
      cmake_lib freetype "$src" -DFT_REQUIRE_ZLIB=ON -DZLIB_INCLUDE_DIR="$prefix/include" \
        -DZLIB_LIBRARY="$prefix/lib/libz.a" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
        -DFT_DISABLE_BROTLI=ON
      ;;
    sqlite3)
      # The one-file form of SQLite is generated from its sources with tclsh. The browser's save lives in
      # memory and IndexedDB, with no shared memory for a write-ahead log: the save keeps a rollback
      # journal there.
      out=$cache/build/sqlite3 && mkdir -p "$out"
      (cd "$out" && "$src/configure" --disable-tcl >configure.log 2>&1 && make -j"$jobs" sqlite3.c >make.log 2>&1) ||
        { tail -20 "$out"/*.log >&2; log "generating sqlite3.c failed"; exit 1; }
      emcc -O2 -DSQLITE_OMIT_WAL=1 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION=1 \
        -DSQLITE_DEFAULT_MEMSTATUS=0 -c "$out/sqlite3.c" -o "$out/sqlite3.o"
      emar rcs "$prefix/lib/libsqlite3.a" "$out/sqlite3.o"
      cp "$out/sqlite3.h" "$prefix/include/"
      ;;
    libxml2)
      # Its threads stay on: this release does not build without them, and on one thread they cost nothing.
      cmake_lib libxml2 "$src" -DLIBXML2_WITH_ICONV=OFF -DLIBXML2_WITH_ICU=OFF -DLIBXML2_WITH_LZMA=OFF \
        -DLIBXML2_WITH_ZLIB=OFF -DLIBXML2_WITH_PYTHON=OFF \
        -DLIBXML2_WITH_PROGRAMS=OFF -DLIBXML2_WITH_TESTS=OFF -DLIBXML2_WITH_HTTP=OFF -DLIBXML2_WITH_FTP=OFF \
        -DLIBXML2_WITH_MODULES=OFF
      ;;
    libsdl2)
      cmake_lib sdl2 "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
      ;;
    libsdl2-ttf)
      cmake_lib sdl2_ttf "$src" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
      ;;
    libsdl2-image)
      # PNG through libpng (the screenshots write PNG) and SVG (the hand-drawn pictures); no other format.
      cmake_lib sdl2_image "$src" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
        -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF \
        -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
        -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF \
        -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
      ;;
  esac
done
rm -rf "$cache/build"
echo "$key" >"$prefix/complete"
# Prefixes of other versions that no build has used for a month go.
find "$cache" -mindepth 2 -maxdepth 2 -path "$cache/deps-*/complete" -mtime +30 -printf '%h\0' | xargs -0r rm -rf
log "done"
echo "$prefix"
