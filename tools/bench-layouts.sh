#!/usr/bin/env bash
# Builds the benchmark program three times with its code at shifted offsets
# (0, 8 and 20 bytes of padding before it) in build-layout-N/ and runs the
# scan benchmarks of each; prints every ratio per layout and how far the
# largest is above the smallest. Extra arguments go to tools/bench.sh.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$here/.."
deps="$("$here/setup.sh" | tail -n 1)"
filter='Find|Wmemchr|Transcode|MultiByteToWideChar/|WideCharToMultiByte/|Memcpy|LowerCase|LCMap|CharLowerBuffW|CompareIgnore|CompareStringOrdinal|Wcsicmp|ReplaceAll'
shifts=(0 8 20)
for shift in "${shifts[@]}"; do
  build="$root/build-layout-$shift"
  cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
    -DQUON_DEPS="$deps" -DQUON_CODE_SHIFT="$shift" >/dev/null
  "$here/bench.sh" "$build" --benchmark_filter="$filter" "$@" >"$build/layout.txt" 2>&1
done
python3 - "$root" "${shifts[@]}" <<'PY'
import sys
root, shifts = sys.argv[1], sys.argv[2:]
tables = []
for shift in shifts:
    rows, inside = {}, False
    for line in open(f"{root}/build-layout-{shift}/layout.txt"):
        if line.startswith("benchmark "):
            inside = True
            continue
        if inside:
            if not line.strip():
                break
            ours, peer, ratio = line.split()[:3]
            rows[(ours, peer)] = float(ratio)
    tables.append(rows)
print(f"{'benchmark / peer':84}" + "".join(f"{'+' + s + ' B':>8}" for s in shifts) + "  max/min")
worst = 0.0
for key in tables[0]:
    values = [t.get(key) for t in tables]
    if None in values:
        continue
    spread = max(values) / min(values)
    worst = max(worst, spread)
    print(f"{key[0] + ' / ' + key[1]:84}" + "".join(f"{v:8.3f}" for v in values) +
          f"  {spread:7.3f}")
print(f"largest max/min: {worst:.3f}")
PY
