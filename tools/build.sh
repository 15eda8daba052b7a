#!/usr/bin/env bash
# Sets up the machine (tools/setup.sh) and builds everything into BUILD-DIR
# (default: build): both programs, the library, tests and benchmarks; further
# arguments go to the build (for example --target quon_benchmarks).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$here/.."
build="${1:-$root/build}"
deps="$("$here/setup.sh" | tail -n 1)"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
  -DQUON_DEPS="$deps" >/dev/null
cmake --build "$build" -j"$(nproc)" "${@:2}"
