#!/usr/bin/env bash
# Builds the benchmark program three times with its code at shifted offsets
# (0, 8 and 20 bytes of padding before it) in build-layout-N/ and runs the
# scan benchmarks of each, the three in turn for QUON_LAYOUT_ROUNDS rounds
# (default 3) so that a busy spell of the machine does not land on one
# layout; prints every ratio per layout (the median of its rounds) and how
# far the largest is above the smallest. Extra arguments go to
# tools/bench.sh.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$here/.."
deps="$("$here/setup.sh" | tail -n 1)"
filter='Find|Wmemchr|Transcode|MultiByteToWideChar/|WideCharToMultiByte/|Memcpy|LowerCase|LCMap|CharLowerBuffW|CompareIgnore|CompareStringOrdinal|Wcsicmp|ReplaceAll'
shifts=(0 8 20)
rounds="${QUON_LAYOUT_ROUNDS:-3}"
for shift in "${shifts[@]}"; do
  build="$root/build-layout-$shift"
  cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
    -DQUON_DEPS="$deps" -DQUON_CODE_SHIFT="$shift" >/dev/null
  "$here/build.sh" "$build" --target quon_benchmarks >/dev/null
done
for round in $(seq "$rounds"); do
  for shift in "${shifts[@]}"; do
    build="$root/build-layout-$shift"
    "$here/bench.sh" "$build" --benchmark_filter="$filter" "$@" >"$build/layout-$round.txt" 2>&1
  done
done
python3 - "$root" "$rounds" "${shifts[@]}" <<'PY'
import statistics, sys
root, rounds, shifts = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
tables = []
for shift in shifts:
    runs = {}
    for round in range(1, rounds + 1):
        inside = False
        for line in open(f"{root}/build-layout-{shift}/layout-{round}.txt"):
            if line.startswith("benchmark "):
                inside = True
                continue
            if inside:
                if not line.strip():
                    break
                ours, peer, ratio = line.split()[:3]
                runs.setdefault((ours, peer), []).append(float(ratio))
    tables.append({key: statistics.median(values) for key, values in runs.items()})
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
