#!/usr/bin/env bash
# Runs a Windows program under Wine in the given prefix:
#   wine-run.sh PREFIX program.exe [args...]
# CMake uses it as the emulator of every target program. It never makes or
# boots the prefix: tools/with-wine.sh does that once, before anything runs
# in it, so a prefix that is not ready yet is an error here.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-prefix.sh"
wine_env "$1"; shift
if [ ! -f "$WINEPREFIX/.ready" ]; then
  echo "wine-run.sh: the prefix $WINEPREFIX is not made yet: run through tools/with-wine.sh" >&2
  exit 125
fi
exec wine "$@"
