# Sourced by wine-run.sh and with-wine.sh with $prefix set: the Wine
# environment of a build's prefix. HOME and XDG_DATA_HOME point into the
# build folder, so that the profile folders the prefix links (Desktop,
# Documents, ...) and the shell's recycle bin are throwaway folders of the
# build and never the home folder of the user running the tests; tests that
# delete files rely on it. winemenubuilder stays off, so nothing is written
# into the real desktop menus.
sandbox="$(cd "$(dirname "$prefix")" && pwd)/wine-home"
mkdir -p "$sandbox/.local/share"
export HOME="$sandbox" XDG_DATA_HOME="$sandbox/.local/share"
export WINEPREFIX="$prefix" WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d;winemenubuilder.exe=d"
# A prefix made before the sandbox links its profile folders to the real
# home: make it again (rm does not follow those links).
if [ -f "$prefix/.ready" ] && [ ! -f "$prefix/.sandboxed" ]; then
  (
    flock 9
    if [ -f "$prefix/.ready" ] && [ ! -f "$prefix/.sandboxed" ]; then
      wineserver -k 2>/dev/null || true
      rm -rf "$prefix"
    fi
  ) 9>"$prefix.lock"
fi
