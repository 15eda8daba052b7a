#!/usr/bin/env bash
# Sets up the machine, builds the benchmark program and runs the benchmark program under
# Wine, every benchmark repeated (QUON_BENCH_REPETITIONS, default 5) with the
# repetitions of all benchmarks interleaved, so that a busy spell of the
# machine spreads over all of them. It prints the medians, then one table:
# benchmark, peer, median ratio, spread, goal; then time per KB as inputs
# grow. Extra arguments go to the program (for example
# --benchmark_filter=String). BUILD-DIR (default: build) may come first.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/../build"
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then build="$1"; shift; fi
mkdir -p "$build"
build="$(cd "$build" && pwd)"
"$here/build.sh" "$build" --target quon_benchmarks >/dev/null
"$here/with-wine.sh" "$build" "$here/wine-run.sh" "$build/wine" "$build/bin/quon_benchmarks.exe" \
  --benchmark_repetitions="${QUON_BENCH_REPETITIONS:-5}" \
  --benchmark_enable_random_interleaving=true \
  --benchmark_min_time="${QUON_BENCH_MIN_TIME:-0.2}" "$@"
