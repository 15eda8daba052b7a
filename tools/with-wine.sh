#!/usr/bin/env bash
# Runs a command with a display and one persistent Wine server for the prefix
# of a build folder, and stops both afterwards:
#   with-wine.sh BUILD-DIR command [args...]
set -euo pipefail
build="$(cd "$1" && pwd)"; shift
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ -z "${QUON_WINE_DISPLAY:-}" ]; then
  exec env QUON_WINE_DISPLAY=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$@"
fi
export WINEPREFIX="$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
mkdir -p "$WINEPREFIX"
wineserver -k 2>/dev/null || true
wineserver -p
"$here/wine-run.sh" "$WINEPREFIX" cmd /c exit 0 >/dev/null 2>&1 || true
status=0
"$@" || status=$?
wineserver -k || true
exit $status
