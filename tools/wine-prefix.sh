# Sourced by with-wine.sh and wine-run.sh: the environment of every Wine
# process of a build's prefix, the one place that makes the prefix, and the
# check that it was booted once.

# wine_env PREFIX: what every Wine process of the prefix runs with. Installer
# prompts are off, and a crashing program ends at once instead of waiting in
# the debugger. The prefix's Desktop and Documents link into HOME, and
# winemenubuilder writes menu entries and file types below XDG_DATA_HOME:
# both point into the build folder, beside the prefix, and winemenubuilder
# does not run, so that nothing a test does reaches the real home folder.
wine_env() {
  export WINEPREFIX="$1" WINEDEBUG="${WINEDEBUG:--all}"
  export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d;winemenubuilder.exe=d"
  export HOME="$1-home" XDG_DATA_HOME="$1-home/.local/share"
  mkdir -p "$XDG_DATA_HOME"
}

# make_prefix: makes and boots $WINEPREFIX when it is not ready yet, in a Wine
# session of its own that has ended when this returns. The first session of
# a new prefix starts its services twice (services.exe, plugplay.exe,
# winedevice.exe); a persistent server would keep both sets for the whole
# run, and every window made after a while then takes some 20 s. The run's
# own session, started afterwards, starts them once. Message boxes are
# unmanaged, so that they close at once under Xvfb.
make_prefix() {
  # A prefix made before the home was sandboxed links its profile folders to
  # the real home: it is made again (rm does not follow those links).
  if [ -f "$WINEPREFIX/.ready" ] && [ ! -f "$WINEPREFIX/.sandboxed" ]; then
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
  fi
  [ -f "$WINEPREFIX/.ready" ] && return 0
  mkdir -p "$WINEPREFIX"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.ready" ]; then
      wineserver -k 2>/dev/null || true
      wineboot -i >/dev/null 2>&1
      wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
      wineserver -w
      touch "$WINEPREFIX/.ready" "$WINEPREFIX/.sandboxed"
    fi
  ) 9>"$WINEPREFIX.lock"
}

# services_count: how many services.exe run in $WINEPREFIX.
services_count() {
  local process count=0
  for process in /proc/[0-9]*; do
    { tr '\0' '\n' <"$process/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX"; } 2>/dev/null ||
      continue
    { tr '\0' ' ' <"$process/cmdline" | grep -qi 'services\.exe'; } 2>/dev/null &&
      count=$((count + 1))
  done
  echo "$count"
}

# check_booted_once WHEN: says so on stderr, and answers false, when more than
# one services.exe runs in $WINEPREFIX.
check_booted_once() {
  local count
  count="$(services_count)"
  [ "$count" -le 1 ] && return 0
  echo "with-wine.sh: $count services.exe in $WINEPREFIX $1: the prefix was booted more than" \
    "once, and windows will be slow" >&2
  return 1
}
