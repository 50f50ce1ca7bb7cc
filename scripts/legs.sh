#!/usr/bin/env bash
# Runs legs of the tests one after the other, each to its end even when one
# before it failed, and closes with the verdict of them all:
#
#   scripts/legs.sh VERDICT LEG...      (JOBS from the environment, default 4)
#
# LEG is one of
#   native      make check: the native build and its tests
#   windows     make windows: the cross build for Windows, its tests under wine
#   web         make web: the browser edition, its tests under node and Chromium
#   sanitize    make sanitize
#   soft        make soft
#   aarch64     make aarch64: the cross build for 64-bit ARM under qemu
#   python      make python-test: the Python module's wheel, installed into a
#               venv, and its tests under pytest
#   soft-vs-native, aarch64-vs-native
#               scripts/compare-cross.sh: that build's batch tool against the
#               native one's, byte for byte
# Each leg starts under a line with the clock and the time so far, and ends
# with its own line "LEG: N passed, N failed" (scripts/leg.sh). A leg leaves
# no process running (an X server, a wineserver, a browser): every process
# it starts carries a mark in its environment, and one still there 15 s after
# the leg has ended is named, ended, and fails the leg. Last come the legs
# that passed and failed, and the sum of them all:
#   passed: native, windows, web
#   VERDICT: 60 passed, 0 failed
# The exit status is 0 when every leg passed.
set -uo pipefail
cd "$(dirname "$0")/.."
verdict=$1
shift
export JOBS=${JOBS:-4}
# The closing lines of the legs, summed at the end. A caller that runs
# several of these in a row (.ci/run) hands them one file, so that the last
# verdict sums every leg of the run.
if [ -z "${SECTION_LEGS:-}" ]; then
  SECTION_LEGS=$(mktemp)
  trap 'rm -f "$SECTION_LEGS"' EXIT
fi
export SECTION_LEGS

start=$SECONDS
passed_legs=() failed_legs=()
stamp() {
  local spent=$((SECONDS - start))
  printf '[%s, %d:%02d in] %s\n' "$(date +%H:%M:%S)" $((spent / 60)) $((spent % 60)) "$*"
}

# compare NAME ARGS...: compare-cross.sh as a leg of one test.
compare() {
  local name=$1
  shift
  if scripts/compare-cross.sh "$@"; then
    echo "$name: 1 passed, 0 failed" | tee -a "$SECTION_LEGS"
  else
    echo "$name: 0 passed, 1 failed" | tee -a "$SECTION_LEGS"
    return 1
  fi
}

# left_running MARK: the pids of the processes whose environment holds the mark.
left_running() {
  grep -lsz "^SECTION_TEST_RUN=$1\$" /proc/[0-9]*/environ | sed 's|/proc/\([0-9]*\)/environ|\1|'
}

# leftovers LEG MARK: after a grace of 15 s, names and ends what is left.
leftovers() {
  local pids pid waited=0
  while pids=$(left_running "$2") && [ -n "$pids" ] && [ "$waited" -lt 150 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  [ -n "$pids" ] || return 0
  echo "$1: FAILED: processes left running after its tests (ended now):"
  for pid in $pids; do
    echo "  $pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
    kill "$pid" 2>/dev/null || true
  done
  sleep 2
  for pid in $(left_running "$2"); do kill -KILL "$pid" 2>/dev/null || true; done
  echo "$1-left-running: 0 passed, 1 failed" >>"$SECTION_LEGS"
  return 1
}

for leg in "$@"; do
  case $leg in
    native) command=(make --no-print-directory check) ;;
    windows | web | sanitize | soft | aarch64) command=(make --no-print-directory "$leg") ;;
    python) command=(make --no-print-directory python-test) ;;
    soft-vs-native) command=(compare "$leg" build/dev build/soft) ;;
    aarch64-vs-native) command=(compare "$leg") ;;
    *) echo "legs.sh: unknown leg '$leg'" >&2; exit 2 ;;
  esac
  stamp "$leg: ${command[*]}"
  leg_start=$SECONDS
  lines_before=$(wc -l <"$SECTION_LEGS")
  status=0
  mark="$leg-$$-$RANDOM"
  SECTION_TEST_RUN=$mark "${command[@]}" </dev/null || status=$?
  # A leg that ended before its closing line (a failed install or
  # configuration) counts as one failure.
  if [ "$(wc -l <"$SECTION_LEGS")" -eq "$lines_before" ]; then
    echo "$leg: 0 passed, 1 failed" | tee -a "$SECTION_LEGS"
    status=1
  fi
  leftovers "$leg" "$mark" || status=1
  if [ "$status" -eq 0 ]; then passed_legs+=("$leg"); else failed_legs+=("$leg"); fi
  stamp "$leg: $([ "$status" -eq 0 ] && echo passed || echo FAILED) in $((SECONDS - leg_start)) s"
done

read -r passed failed skipped < <(awk '
  { for (i = 2; i < NF; i++) {
      n = $i + 0; word = $(i + 1); sub(/,$/, "", word)
      if (word == "passed") p += n; else if (word == "failed") f += n; else if (word == "skipped") s += n
  } }
  END { print p + 0, f + 0, s + 0 }' "$SECTION_LEGS")
summary="passed: ${passed_legs[*]:-none}"
[ ${#failed_legs[@]} -eq 0 ] || summary+="; FAILED: ${failed_legs[*]}"
stamp "$summary"
line="$verdict: $passed passed, $failed failed"
[ "$skipped" -eq 0 ] || line+=", $skipped skipped"
echo "$line"
[ ${#failed_legs[@]} -eq 0 ]
