#!/usr/bin/env bash
# What `make bench` runs, on a release build: the machine, the benchmarks
# with their ratios (bench/), the torsion solver against the earlier grid
# solver (bench/torsion_bench), the software extended format against the x87
# unit (scripts/extended_bench.sh), the batch tool as a process on generated
# tables and against a plain-double program of each family, a long paste into
# the window, the error box with a long message, and the long run of the
# window logic under valgrind.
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

# ---- The torsion solver ------------------------------------------------------

# bench/torsion_bench: sections of every family to J_error <= 1e-6, on one
# core (BENCH_CPU, by default the last), the median of 5 solves each (1 with
# --quick), and the earlier square-grid solver on the same sections; the
# process's peak resident memory by /usr/bin/time.
torsion="$build/bench/torsion_bench"
if [ -x "$torsion" ]; then
  echo "== The torsion solver (bench/torsion_bench), goals: median <= 20 ms a rectangular/T/box section,"
  echo "   <= 100 ms a slab of up to 12 voids, J_error <= 1e-6, memory <= 50 MB"
  torsion_repeats=5
  [ "$quick" = --quick ] && torsion_repeats=1
  /usr/bin/time -f '  peak resident memory of the whole run: %M KiB' \
    taskset -c "${BENCH_CPU:-$(( $(nproc) - 1 ))}" "$torsion" "$torsion_repeats"
  echo
fi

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

# ---- A long paste into the window ---------------------------------------------------
paste_bench="$build/ui/long_paste_bench"
if [ -x "$paste_bench" ]; then
  QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$paste_bench" 2>/dev/null || true
  echo
fi

# ---- The error box with a long message -----------------------------------------------
message_bench="$build/ui/long_message_bench"
if [ -x "$message_bench" ]; then
  QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$message_bench" 2>/dev/null || true
  echo
fi

# ---- The sheet window's goals --------------------------------------------------------
sheet_bench="$build/ui/sheet_window_bench"
if [ -x "$sheet_bench" ]; then
  echo "The sheet window (ui/bench/sheet_window_bench.cpp, offscreen):"
  QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 XDG_CONFIG_HOME="$build/ui/bench-config" "$sheet_bench" 2>/dev/null || true
  echo
fi

# ---- The batch tool against a plain-double program -----------------------------

# bench/plain_props does the tool's work on the same table in plain doubles
# (std::from_chars, the formulas of bench/plain_formulas.h, std::to_chars
# shortest). Both run on 10^6 rows of each family, pinned to one core
# (BENCH_CPU, by default the last), output to /dev/null, the repetitions of
# the two interleaved (their order alternating), so that a slow spell of a
# shared machine falls on both sides. The ratio is that of the wall-clock
# times of each pair of runs; its median and range over the repetitions.
plain="$build/bench/plain_props"
if [ -x "$plain" ]; then
  cpu=${BENCH_CPU:-$(( $(nproc) - 1 ))}
  repeats=7
  [ "$quick" = --quick ] && repeats=1
  # run_once KIND FILE: the wall-clock ns of one pinned run; its peak
  # resident memory in KiB goes to $work/kib.
  run_once() {
    local program=$tool start end
    [ "$1" = plain ] && program=$plain
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$work/kib" taskset -c "$cpu" "$program" "$2" >/dev/null
    end=$(date +%s%N)
    echo $(( end - start ))
  }
  echo "== section-props against a plain-double program, 10^6 rows a family, core $cpu, $repeats repetitions"
  printf '  %-6s %9s %9s  %-22s %-8s %s\n' family tool plain "ratio (median, range)" goal "peak KiB (tool at 10^5 / 10^6; plain)"
  for family in rect slab ring; do
    "$bench" --write-table=1000000 --family="$family" >"$work/$family.csv"
    head -n 100001 "$work/$family.csv" >"$work/$family-small.csv"
    : >"$work/pairs"
    for r in $(seq "$repeats"); do
      if [ $(( r % 2 )) -eq 1 ]; then
        t=$(run_once tool "$work/$family.csv"); kt=$(cat "$work/kib")
        p=$(run_once plain "$work/$family.csv"); kp=$(cat "$work/kib")
      else
        p=$(run_once plain "$work/$family.csv"); kp=$(cat "$work/kib")
        t=$(run_once tool "$work/$family.csv"); kt=$(cat "$work/kib")
      fi
      echo "$t $p $kt $kp" >>"$work/pairs"
    done
    run_once tool "$work/$family-small.csv" >/dev/null
    small=$(cat "$work/kib")
    # column N of the pairs (1 tool, 2 plain, 5 the ratio), sorted
    column() { awk '{ print $1, $2, $3, $4, $1 / $2 }' "$work/pairs" | cut -d' ' -f"$1" | sort -g; }
    median() { awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
    awk -v family="$family" -v t="$(column 1 | median)" -v p="$(column 2 | median)" \
        -v r="$(column 5 | median)" -v low="$(column 5 | head -1)" -v high="$(column 5 | tail -1)" \
        -v small="$small" -v kt="$(column 3 | tail -1)" -v kp="$(column 4 | tail -1)" 'BEGIN {
      verdict = "MISSED"; if (r <= 1.3) verdict = "met"
      printf "  %-6s %7.3f s %7.3f s  %.2fx (%.2f-%.2f)       <= 1.3x %-6s %d / %d; %d\n",
             family, t / 1e9, p / 1e9, r, low, high, verdict, small, kt, kp }'
  done
  echo
fi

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
