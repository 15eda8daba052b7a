#!/usr/bin/env bash
# Runs a command with a display and one persistent Wine server for the prefix
# of a build folder, and stops both afterwards:
#   with-wine.sh BUILD-DIR command [args...]
# The prefix is made first, once; the server's services and its desktop are
# started before the command runs.
set -euo pipefail
build="$(cd "$1" && pwd)"; shift
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ -z "${QUON_WINE_DISPLAY:-}" ]; then
  exec env QUON_WINE_DISPLAY=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$@"
fi
source "$here/wine-prefix.sh"
wine_env "$build/wine"
wineserver -k 2>/dev/null || true  # a server an aborted run left behind
make_prefix
# A folder on another host file system than the build's, for the tests of
# moves across volumes; made fresh for the run, removed afterwards.
other="$(mktemp -d /dev/shm/quon-other-volume.XXXXXX 2>/dev/null || true)"
if [ -n "$other" ]; then export QUON_OTHER_VOLUME_FOLDER="$other"; fi
wineserver -p
# The first program that needs the desktop starts it (explorer.exe /desktop),
# with the display and the standard error that program has, and the desktop
# ends about a second after its last user. So a holder starts it here and
# stays its user until the server ends: otherwise a test program (which may
# run without a display) could restart it, and CTest would wait for the
# test's output pipe, held open by the desktop, until the timeout. Builds
# without the tests have no holder and start the desktop once.
holder="$build/bin/desktop_holder.exe"
if [ -f "$holder" ]; then
  ready="$(mktemp -d)"
  mkfifo "$ready/fifo"
  wine "$holder" <"/dev/null" >"$ready/fifo" 2>/dev/null &
  # The holder prints one line once the desktop is up; EOF if it failed.
  read -r _ <"$ready/fifo" || echo "with-wine.sh: the desktop holder did not start" >&2
  rm -r "$ready"
else
  wine rundll32.exe user32.dll,GetDesktopWindow >/dev/null 2>&1 || true
fi
check_booted_once "before the command" || true
status=0
"$@" || status=$?
check_booted_once "after the command" || true
wineserver -k || true
if [ -n "$other" ]; then rm -rf "$other"; fi
exit $status
