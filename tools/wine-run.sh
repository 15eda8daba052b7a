#!/usr/bin/env bash
# Runs a Windows program under Wine in the given prefix:
#   wine-run.sh PREFIX program.exe [args...]
# CMake uses it as the emulator of every target program. The prefix is made on
# first use; message boxes are unmanaged so they close at once under Xvfb,
# and a crashing program ends at once instead of waiting in the debugger.
# The prefix's home and recycle bin lie in the build folder (wine-env.sh).
set -euo pipefail
prefix="$1"; shift
. "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
if [ ! -f "$prefix/.ready" ]; then
  mkdir -p "$prefix"
  (
    flock 9
    if [ ! -f "$prefix/.ready" ]; then
      wineboot -i >/dev/null 2>&1
      wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
      touch "$prefix/.ready" "$prefix/.sandboxed"
    fi
  ) 9>"$prefix.lock"
fi
exec wine "$@"
