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
root="$(cd "$here/.." && pwd)"
deps="$("$here/setup.sh" | tail -n 1)"
filter='Find|Wmemchr|Transcode|MultiByteToWideChar/|WideCharToMultiByte/|Memcpy|LowerCase|LCMap|CharLowerBuffW|CompareIgnore|CompareStringOrdinal|Wcsicmp|ReplaceAll'
shifts=(0 8 20)
rounds="${QUON_LAYOUT_ROUNDS:-3}"
# failed WHAT LOG STATUS: says on stderr which step failed and how, with the
# end of its output, and ends the script with the step's status.
failed() {
  echo "bench-layouts.sh: $1 failed (exit status $3); the end of $2:" >&2
  tail -n 20 "$2" >&2
  exit "$3"
}
for shift in "${shifts[@]}"; do
  build="$root/build-layout-$shift"
  mkdir -p "$build"
  log="$build/layout-build.log"
  status=0
  { cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
      -DQUON_DEPS="$deps" -DQUON_CODE_SHIFT="$shift" &&
    "$here/build.sh" "$build" --target quon_benchmarks; } >"$log" 2>&1 || status=$?
  [ "$status" = 0 ] || failed "building the layout +$shift B" "$log" "$status"
done
for round in $(seq "$rounds"); do
  for shift in "${shifts[@]}"; do
    build="$root/build-layout-$shift"
    out="$build/layout-$round.txt"
    status=0
    "$here/bench.sh" "$build" --benchmark_filter="$filter" "$@" >"$out" 2>&1 || status=$?
    [ "$status" = 0 ] || failed "round $round of the layout +$shift B" "$out" "$status"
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
    if not runs:
        sys.exit(f"bench-layouts.sh: the layout +{shift} B printed no ratio table "
                 f"(see {root}/build-layout-{shift}/layout-1.txt)")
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
