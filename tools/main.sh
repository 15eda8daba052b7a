#!/usr/bin/env bash
# The main job: sets up the machine, builds everything, and runs
# restorix2013.exe under Wine against the stand-in engine with a sample data
# list (two files and a folder made here), then prints the parameter record
# the engine received and the calls the stand-ins saw.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/../build"
"$here/build.sh" "$build" >/dev/null
build="$(cd "$build" && pwd)"

job="$build/main-job"
rm -rf "$job"
mkdir -p "$job/sample/photos"
cp "$build/bin/restorix2013.exe" "$build/standins/mvxcore.dll" "$build/standins/cvd_spti.dll" \
  "$job/"
echo "Read me first." >"$job/sample/readme.txt"
echo "Notes for the disc." >"$job/sample/notes.txt"
echo "not a real picture" >"$job/sample/photos/beach.jpg"

# Wine shows the Unix root as drive Z:.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
list="$job/sample/list.txt"
{
  printf '\xff\xfe'
  for path in "$job/sample/readme.txt" "$job/sample/notes.txt" "$job/sample/photos"; do
    printf '%s\r\n' "$(windows_path "$path")" | iconv -f UTF-8 -t UTF-16LE
  done
} >"$list"

echo "restorix2013.exe -datacd $(windows_path "$list")"
(cd "$job" && "$here/with-wine.sh" "$build" "$here/wine-run.sh" "$build/wine" \
  "$job/restorix2013.exe" -datacd "$(windows_path "$list")")

# The stand-ins write "name=value" lines in UTF-16.
show() {
  iconv -f UTF-16LE -t UTF-8 "$1" |
    awk '{ at = index($0, "="); printf "  %-22s %s\n", substr($0, 1, at - 1), substr($0, at + 1) }'
}
echo
echo "Record received by StartZapit, then what FreeZapitResults saw:"
show "$job/engine.dump"
echo
echo "Calls seen by the stand-ins, in order:"
iconv -f UTF-16LE -t UTF-8 "$job/events.log" | sed 's/^/  /'
[ -e "$list" ] && echo "The list file is still there." || echo "The list file is deleted."
