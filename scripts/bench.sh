#!/usr/bin/env bash
# What `make bench` runs, on a release build: the machine, the benchmarks
# with their ratios (bench/), the software extended format against the x87
# unit (scripts/extended_bench.sh), the batch tool as a process on generated
# tables, and the long run of the window logic under valgrind.
#
#   scripts/bench.sh BUILD_DIR [--quick]
#
# BUILD_DIR is a release build with SECTION_BUILD_BENCH=ON (build/release).
# --quick: one repetition of each benchmark, and no valgrind run.
# The results go to standard output; docs/performance.md holds a run of it.
set -euo pipefail

build=${1:?usage: scripts/bench.sh BUILD_DIR [--quick]}
quick=${2:-}
bench="$build/bench/section_bench"
tool="$build/tools/section-props/section-props"
long_run="$build/bench/long_run"
for f in "$bench" "$tool"; do
  [ -x "$f" ] || { echo "bench.sh: $f is not built (configure with --preset release)" >&2; exit 2; }
done

echo "== Machine"
echo "cpu:   $(lscpu | sed -n 's/^Model name: *//p' | head -1)"
echo "cores: $(nproc)"
echo "load:  $(cut -d' ' -f1-3 /proc/loadavg)"
echo

echo "== Benchmarks"
if [ "$quick" = --quick ]; then
  "$bench" --benchmark_color=false
else
  # The median of five repetitions of each, the repetitions of all the
  # benchmarks interleaved in random order, so that a slow spell of a shared
  # machine spreads over both sides of a ratio.
  "$bench" --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
    --benchmark_display_aggregates_only=true --benchmark_color=false
fi
echo

# ---- The extended format in software against the x87 unit ----------------------

if [ -x "$build/bench/section_bench_soft" ]; then
  echo "== The extended format in software against the x87 unit (scripts/extended_bench.sh)"
  "$(dirname "$0")/extended_bench.sh" "$build" $quick
  echo
fi

# ---- The batch tool as a process ---------------------------------------------

work=$(mktemp -d "${TMPDIR:-/tmp}/section-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The best of three wall-clock times of a command, in seconds.
best_of_three() {
  local best="" start end t
  for _ in 1 2 3; do
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    t=$(( end - start ))
    if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
  done
  awk -v ns="$best" 'BEGIN { printf "%.4f", ns / 1e9 }'
}

# Peak resident memory of a command, in KiB.
peak_kib() {
  /usr/bin/time -f '%M' -o "$work/time" "$@" >/dev/null
  cat "$work/time"
}

echo "== section-props on generated tables (rectangular/T/box sections, 8 cells a row)"
declare -A seconds peak
for rows in 100000 1000000; do
  "$bench" --write-table="$rows" >"$work/$rows.csv"
  cat_seconds=$(best_of_three cat "$work/$rows.csv")
  seconds[$rows]=$(best_of_three "$tool" "$work/$rows.csv")
  peak[$rows]=$(peak_kib "$tool" "$work/$rows.csv")
  awk -v rows="$rows" -v bytes="$(stat -c %s "$work/$rows.csv")" -v t="${seconds[$rows]}" \
      -v c="$cat_seconds" -v kib="${peak[$rows]}" 'BEGIN {
    printf "  %7d rows (%5.1f MB): section-props %.3f s, %.2f million rows/s; cat %.4f s (%.0fx faster); peak %d KiB\n",
           rows, bytes / 1e6, t, rows / t / 1e6, c, t / c, kib }'
done
awk -v t="${seconds[1000000]}" -v small="${peak[100000]}" -v large="${peak[1000000]}" 'BEGIN {
  rate = 1 / t
  growth = large / small
  verdict = "MISSED"; if (rate >= 1) verdict = "met"
  printf "  10^6 rows: %.2f million rows per second (goal >= 1)  %s\n", rate, verdict
  verdict = "MISSED"; if (growth < 1.1) verdict = "met"
  printf "  peak memory 10^6 / 10^5 rows: %.3f (goal: the same)  %s\n", growth, verdict }'
echo

# ---- The long run under valgrind -------------------------------------------------

if [ "$quick" != --quick ] && [ -x "$long_run" ] && command -v valgrind >/dev/null; then
  echo "== 10^5 Runs of every family through the window logic under valgrind --leak-check=full"
  start=$(date +%s)
  if valgrind --quiet --leak-check=full --show-leak-kinds=all \
       --errors-for-leak-kinds=definite,indirect,possible --error-exitcode=1 \
       --freelist-vol=0 --freelist-big-blocks=0 "$long_run" 100000; then
    echo "  no leak, no memory error, memory in use flat ($(( $(date +%s) - start )) s)"
  else
    echo "  FAILED: see above"
    exit 1
  fi
fi
