#!/usr/bin/env bash
# Start-up of the Windows edition under wine: section-calc.exe against the
# smallest Win32 program with a window (ui-win/bench/minimal_window.cpp), in
# one run, the two interleaved, with the same probe: the time from the start
# of `wine PROGRAM` to its window being mapped on the X server (polled with
# xdotool, a few milliseconds apart). Xvfb without a window manager; one
# persistent wineserver, warmed up first, so that neither pays for wine's
# own start.
#
# Usage: scripts/win-startup.sh [BUILD_DIR [RUNS]]   (default build/windows, 15)
# Prints each program's median, quartiles and the ratio of the medians.
# Runs in the wine prefix $WINEPREFIX, by default the one of the Windows
# build's end-to-end test (not at the same time as that test).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build/windows}")
runs=${2:-15}
calc=$build/ui-win/section-calc.exe
minimal=$build/ui-win/win-minimal-window.exe
for program in "$calc" "$minimal"; do
  [ -f "$program" ] || { echo "no $program: build it first (make windows)" >&2; exit 1; }
done
export WINEPREFIX=${WINEPREFIX:-$build/ui-win/tests/wineprefix-x11}
wine_run=$root/scripts/wine-run.sh

extra_cleanup() { wineserver -k 2>/dev/null || true; }
source "$root/scripts/x-server.sh"
start_x_server 1024x768x24 || { echo "$x_error" >&2; exit 1; }
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
"$wine_run" --start >/dev/null 2>&1 </dev/null

now() { date +%s%N; }

# measure PROGRAM NAME X Y: milliseconds until the window NAME is mapped;
# then a click at X,Y of its client area ends the program.
measure() {
  local program=$1 name=$2 start end window=
  start=$(now)
  "$wine_run" "$program" >/dev/null 2>&1 </dev/null &
  local pid=$!
  until window=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -n 1) &&
    [ -n "$window" ]; do :; done
  end=$(now)
  # The first paint and the first events after the mapping.
  sleep 0.3
  xdotool mousemove --window "$window" "$3" "$4" click 1
  wait "$pid"
  echo $(((end - start) / 1000000))
}

# One warm-up of each, not counted: the page cache and wine's font cache.
measure "$minimal" minimal 100 100 >/dev/null
measure "$calc" 截面几何性质计算 428 332 >/dev/null
: >"$work/calc" && : >"$work/minimal"
for ((i = 0; i < runs; i++)); do
  if ((i % 2 == 0)); then
    measure "$minimal" minimal 100 100 >>"$work/minimal"
    measure "$calc" 截面几何性质计算 428 332 >>"$work/calc"
  else
    measure "$calc" 截面几何性质计算 428 332 >>"$work/calc"
    measure "$minimal" minimal 100 100 >>"$work/minimal"
  fi
done

# quartiles FILE: "Q1 median Q3" in milliseconds.
quartiles() {
  sort -n "$1" | awk '{ v[NR] = $1 } END {
    n = NR
    printf "%d %d %d", v[int((n + 3) / 4)], v[int((n + 1) / 2)], v[int((3 * n + 1) / 4)] }'
}
read -r c1 cm c3 <<<"$(quartiles "$work/calc")"
read -r m1 mm m3 <<<"$(quartiles "$work/minimal")"
echo "start-up to the mapped window under wine, $runs runs each, interleaved (ms):"
printf '  %-22s median %5d  (quartiles %d .. %d)\n' section-calc.exe "$cm" "$c1" "$c3"
printf '  %-22s median %5d  (quartiles %d .. %d)\n' win-minimal-window.exe "$mm" "$m1" "$m3"
awk -v c="$cm" -v m="$mm" 'BEGIN { printf "  ratio of the medians: %.2f\n", c / m }'
