#!/usr/bin/env bash
# The extended format in software against the x87 unit: the same benchmarks
# (bench/) built twice in one release build, section_bench on the x87 unit
# and section_bench_soft on the software format (SECTION_SOFT_EXTENDED), run
# in alternation, five rounds each, the order switching every round so that
# a slow spell of a shared machine falls on both sides; the median CPU time
# of each. Then the long run of the two formats against each other.
#
#   scripts/extended_bench.sh BUILD_DIR [--quick]
#
# BUILD_DIR is a release build with SECTION_BUILD_BENCH=ON on x86-64
# (build/release). --quick: one round, and no long run.
# Goals: a Run in the software format below 3 us, and within 3x of the x87 unit.
set -euo pipefail

build=${1:?usage: scripts/extended_bench.sh BUILD_DIR [--quick]}
quick=${2:-}
x87="$build/bench/section_bench"
soft="$build/bench/section_bench_soft"
long_run="$build/bench/extended_long_run"
for f in "$x87" "$soft" "$long_run"; do
  [ -x "$f" ] || { echo "extended_bench.sh: $f is not built (a release build on x86-64)" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/extended-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

filter='^BM_(Run/|BatchRows|Calc/|TextToNumber$|NumberToText$)'
rounds=5
[ "$quick" = --quick ] && rounds=1
for round in $(seq 1 "$rounds"); do
  order=(x87 soft)
  [ $((round % 2)) = 0 ] && order=(soft x87)
  for side in "${order[@]}"; do
    exe=$x87
    [ "$side" = soft ] && exe=$soft
    "$exe" --benchmark_filter="$filter" --benchmark_min_time=0.2 \
      --benchmark_out="$work/$side.$round.csv" --benchmark_out_format=csv >/dev/null 2>&1
  done
done

# name -> median CPU ns per item (a section, a text, a value, a row: each
# benchmark counts its items) on each side.
awk -F, '
  FNR == 1 { side = FILENAME; sub(/.*\//, "", side); sub(/\..*/, "", side) }
  $1 ~ /^"BM_/ && $7 > 0 {
    name = $1; gsub(/"/, "", name)
    key = side SUBSEP name
    t[key, ++n[key]] = 1e9 / $7
    names[name] = 1
  }
  function median(key,   i, j, c, v, tmp) {
    c = n[key]
    for (i = 1; i <= c; i++) v[i] = t[key, i]
    for (i = 1; i <= c; i++) for (j = i + 1; j <= c; j++) if (v[j] < v[i]) { tmp = v[i]; v[i] = v[j]; v[j] = tmp }
    return c % 2 ? v[(c + 1) / 2] : (v[c / 2] + v[c / 2 + 1]) / 2
  }
  END {
    printf "  %-22s %12s %12s %13s\n", "ns an item", "x87", "software", "software/x87"
    for (name in names) order[++m] = name
    for (i = 1; i <= m; i++) for (j = i + 1; j <= m; j++) if (order[j] < order[i]) { tmp = order[i]; order[i] = order[j]; order[j] = tmp }
    for (i = 1; i <= m; i++) {
      name = order[i]
      a = median("x87" SUBSEP name); b = median("soft" SUBSEP name)
      printf "  %-22s %12.0f %12.0f %12.2fx\n", name, a, b, b / a
      if (name ~ /^BM_Run\//) {
        us = b / 1000
        printf "    goal: a Run in software < 3 us: %.2f us %s; within 3x of x87: %.2fx %s\n",
               us, us < 3 ? "met" : "MISSED", b / a, b / a <= 3 ? "met" : "MISSED"
      }
    }
  }' "$work"/*.csv

if [ "$quick" != --quick ]; then
  echo
  echo "== The software format against the x87 unit, 10^6 operands of every row"
  start=$(date +%s)
  "$long_run" 1000000
  echo "  ($(( $(date +%s) - start )) s)"
fi
