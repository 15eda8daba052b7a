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
prefix="$build/wine"
. "$here/wine-env.sh"
mkdir -p "$prefix"
# A folder on another host file system than the build's, for the tests of
# moves across volumes; made fresh for the run, removed afterwards.
other="$(mktemp -d /dev/shm/quon-other-volume.XXXXXX 2>/dev/null || true)"
[ -n "$other" ] && export QUON_OTHER_VOLUME_FOLDER="$other"
wineserver -k 2>/dev/null || true
wineserver -p
"$here/wine-run.sh" "$WINEPREFIX" cmd /c exit 0 >/dev/null 2>&1 || true
status=0
"$@" || status=$?
wineserver -k || true
[ -n "$other" ] && rm -rf "$other"
exit $status
