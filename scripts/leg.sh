#!/usr/bin/env bash
# One leg of `make test` or of CI, told the way a person reads it: the
# build's own output goes to a log (shown when the build fails), ctest
# reports as it does, and the leg ends with one line of its own:
#   NAME: N passed, N failed[, N skipped]
#
#   scripts/leg.sh build NAME PRESET JOBS [TARGET...]
#                  builds the preset (or the targets), its output in
#                  build/PRESET/build.log
#   scripts/leg.sh test NAME PRESET JOBS
#                  ctest --preset PRESET, and the closing line
#   scripts/leg.sh skip NAME REASON
#                  a leg that cannot run here (no cross compiler, no wine,
#                  not root): it says why
#
# Under CI=true a test that did not run (skipped), or a leg that cannot run,
# is a failure: a green CI must mean that everything ran. With SECTION_LEGS
# set to a file, each closing line is appended to it (scripts/legs.sh adds
# them up).
set -euo pipefail
cd "$(dirname "$0")/.."

closing() {  # closing NAME PASSED FAILED SKIPPED
  local line="$1: $2 passed, $3 failed"
  [ "$4" -eq 0 ] || line+=", $4 skipped"
  echo "$line"
  [ -z "${SECTION_LEGS:-}" ] || echo "$line" >>"$SECTION_LEGS"
}

strict() { [ "${CI:-}" = true ]; }

case "${1:-}" in
  build)
    name=$2 preset=$3 jobs=$4
    shift 4
    log=build/$preset/build.log
    mkdir -p "build/$preset"
    targets=()
    for target in "$@"; do targets+=(--target "$target"); done
    start=$SECONDS
    if ! cmake --build --preset "$preset" -j "$jobs" "${targets[@]}" >"$log" 2>&1; then
      echo "$name: the build failed; the end of $log:" >&2
      tail -n 40 "$log" >&2
      closing "$name" 0 1 0
      exit 1
    fi
    echo "$name: built in $((SECONDS - start)) s (its output: $log)"
    ;;
  test)
    name=$2 preset=$3 jobs=$4
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    status=0
    ctest --preset "$preset" -j "$jobs" --no-tests=error 2>&1 | tee "$log" || status=$?
    total=$(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$log" | tail -n 1)
    failed=$(sed -n 's/.* tests passed, \([0-9]*\) tests\{0,1\} failed out of .*/\1/p' "$log" | tail -n 1)
    skipped=$(grep -c '^[[:space:]]*[0-9]* - .* (Skipped)$' "$log" || true)
    if [ -z "$total" ] || [ -z "$failed" ]; then
      # ctest ended before its summary (no tests, a broken preset).
      closing "$name" 0 1 0
      exit 1
    fi
    [ "$status" -eq 0 ] || [ "$failed" -gt 0 ] || failed=1
    passed=$((total - failed - skipped))
    if strict && [ "$skipped" -gt 0 ]; then
      echo "$name: under CI=true a test that did not run is a failure (above: Skipped)"
      failed=$((failed + skipped))
      skipped=0
    fi
    closing "$name" "$passed" "$failed" "$skipped"
    [ "$failed" -eq 0 ]
    ;;
  skip)
    name=$2 reason=$3
    if strict; then
      echo "$name: FAILED: the leg cannot run under CI=true: $reason"
      closing "$name" 0 1 0
      exit 1
    fi
    echo "$name: SKIPPED: $reason"
    closing "$name" 0 0 1
    ;;
  *)
    echo "usage: leg.sh build NAME PRESET JOBS [TARGET...] | test NAME PRESET JOBS | skip NAME REASON" >&2
    exit 2
    ;;
esac
