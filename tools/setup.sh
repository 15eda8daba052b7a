#!/usr/bin/env bash
# Prepares a Debian 12 machine to build and test the programs: the cross
# compilers, Wine, Xvfb, and the target builds of wxWidgets and Google
# Benchmark in a cache folder outside the clone. Safe to run again: whatever
# is already there is kept.
set -euo pipefail

CACHE="${QUON_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/quon-deps}"
TRIPLE=i686-w64-mingw32
JOBS="$(nproc)"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
TOOLCHAIN="$here/../cmake/mingw-i686.cmake"

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

# quietly STEP COMMAND...: runs COMMAND with its output kept aside; when it
# fails, says on stderr which step failed, shows the end of that output (an
# apt-get's error text) and ends the script with the command's status.
quietly() {
  local step="$1" log status=0
  shift
  log="$(mktemp)"
  "$@" >"$log" 2>&1 || status=$?
  if [ "$status" != 0 ]; then
    echo "setup: $step failed (exit status $status); the end of its output:" >&2
    tail -n 40 "$log" >&2
  fi
  rm -f "$log"
  [ "$status" = 0 ] || exit "$status"
}

packages=(cmake make g++-mingw-w64-i686-posix wine wine32:i386 xvfb xauth
          googletest dpkg-dev python3 clang-format)

need_packages() {
  local p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || return 0
  done
  return 1
}

enable_sources() {
  # apt-get source needs deb-src entries; add them once, beside the deb ones.
  local list=/etc/apt/sources.list.d/quon-deb-src.sources
  [ -f "$list" ] && return 0
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
      | as_root tee "$list" >/dev/null
  else
    grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
      | as_root tee /etc/apt/sources.list.d/quon-deb-src.list >/dev/null
    as_root touch "$list"
  fi
  quietly "apt-get update (with the source lists)" as_root apt-get update -qq
}

if need_packages; then
  as_root dpkg --add-architecture i386
  quietly "apt-get update" as_root apt-get update -qq
  DEBIAN_FRONTEND=noninteractive quietly "apt-get install" \
    as_root apt-get install -y -qq "${packages[@]}"
fi

mkdir -p "$CACHE/src"

fetch_source() { # package -> unpacked source folder on stdout
  local pkg="$1" dir
  dir="$(find "$CACHE/src" -maxdepth 1 -type d -name "$pkg-*" | head -n 1)"
  if [ -z "$dir" ]; then
    enable_sources
    (cd "$CACHE/src" && quietly "apt-get source $pkg" apt-get source -qq "$pkg")
    dir="$(find "$CACHE/src" -maxdepth 1 -type d -name "$pkg-*" | head -n 1)"
  fi
  [ -n "$dir" ] || { echo "setup: no source for $pkg" >&2; exit 1; }
  echo "$dir"
}

WX="$CACHE/wx-$TRIPLE"
if [ ! -x "$WX/bin/wx-config" ]; then
  src="$(fetch_source wxwidgets3.2)"
  rm -rf "$CACHE/build-wx" && mkdir -p "$CACHE/build-wx"
  (cd "$CACHE/build-wx" &&
   "$src/configure" --host=$TRIPLE --prefix="$WX" \
     CC=$TRIPLE-gcc-posix CXX=$TRIPLE-g++-posix \
     --disable-shared --enable-unicode --with-msw \
     --without-libpng --without-libjpeg --without-libtiff --without-zlib \
     --without-expat --without-regex --without-liblzma --without-opengl \
     --disable-svg --disable-webview --disable-mediactrl --disable-stc \
     --disable-richtext --disable-xrc --disable-html --disable-propgrid \
     --disable-ribbon --disable-aui --disable-sound >/dev/null &&
   make -j"$JOBS" >/dev/null && make install >/dev/null)
  rm -rf "$CACHE/build-wx"
fi

BENCH="$CACHE/benchmark-$TRIPLE"
if [ ! -f "$BENCH/lib/libbenchmark.a" ]; then
  src="$(fetch_source benchmark)"
  rm -rf "$CACHE/build-benchmark"
  cmake -S "$src" -B "$CACHE/build-benchmark" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$BENCH" \
    -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
    -DBENCHMARK_ENABLE_WERROR=OFF -DGIT_VERSION=0.0.0 -DBUILD_SHARED_LIBS=OFF >/dev/null
  cmake --build "$CACHE/build-benchmark" -j"$JOBS" >/dev/null
  cmake --install "$CACHE/build-benchmark" >/dev/null
  rm -rf "$CACHE/build-benchmark"
fi

echo "$CACHE"
