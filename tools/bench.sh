#!/usr/bin/env bash
# Sets up the machine, builds everything and runs the benchmark program under
# Wine; extra arguments go to it (for example --benchmark_filter=String).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/../build"
"$here/build.sh" "$build" >/dev/null
"$here/with-wine.sh" "$build" "$here/wine-run.sh" "$build/wine" "$build/bin/quon_benchmarks.exe" \
  "$@"
