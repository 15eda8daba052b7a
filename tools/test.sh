#!/usr/bin/env bash
# Sets up the machine, builds everything, checks the formatting and runs
# every test under Wine.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:-$here/../build}"
"$here/build.sh" "$build"
"$here/format-check.sh"
"$here/with-wine.sh" "$build" ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
