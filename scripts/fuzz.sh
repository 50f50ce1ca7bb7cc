#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) in a clang build of their own, with
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs each on its seed
# corpus in fuzz/corpus/<target>/.
#
#   scripts/fuzz.sh [SECONDS]     every target for SECONDS each (default 60)
#
# Options (the tests use them):
#   --build-dir DIR   the clang build (default build/fuzz)
#   --compiler CXX    the clang to build with (default clang++-14)
#   --target NAME     run this target only (text_to_number, number_to_text, csv_reader,
#                     extended, drawing, torsion, section_file, dxf)
#   --seed N          libFuzzer's seed, for a repeatable run
#   --runs N          stop after N inputs (with --seed: the same run on every machine)
#   --build-only      configure and build, run nothing
#   --no-build        run what is built
#
# The repository's corpus is only read. Inputs found to add coverage go to
# DIR/corpus/<target>/ (kept between runs of this script; a run with --seed
# starts from an empty one); an input that fails a check or crashes is saved
# in DIR/artifacts/<target>/ and the script fails. Copy such an input into
# fuzz/corpus/<target>/ once the fault it shows is mended.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/fuzz"
compiler=clang++-14
seconds=60
only=""
seed=""
runs=""
do_build=1
do_run=1

while [ $# -gt 0 ]; do
  case "$1" in
    --build-dir) build=$2; shift 2 ;;
    --compiler) compiler=$2; shift 2 ;;
    --target) only=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --build-only) do_run=0; shift ;;
    --no-build) do_build=0; shift ;;
    -h|--help) sed -n '2,/^set -euo/{/^#/s/^# \?//p}' "$0"; exit 0 ;;
    [0-9]*) seconds=$1; shift ;;
    "") shift ;;
    *) echo "fuzz.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done

targets=(text_to_number number_to_text csv_reader extended drawing torsion section_file dxf)
[ -n "$only" ] && targets=("$only")

if [ "$do_build" = 1 ]; then
  if [ ! -f "$build/CMakeCache.txt" ]; then
    # Only calc, logic, the batch tool's library and the targets are built:
    # no window, no tests.
    cmake -S "$root" -B "$build" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER="$compiler" \
      -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined,float-divide-by-zero -fno-sanitize-recover=all" \
      -DSECTION_BUILD_FUZZ=ON -DSECTION_BUILD_UI=OFF -DSECTION_BUILD_BENCH=OFF \
      -DBUILD_TESTING=OFF >/dev/null
  fi
  cmake --build "$build" --target fuzz_targets -j "$(nproc)"
fi
[ "$do_run" = 1 ] || exit 0

status=0
for target in "${targets[@]}"; do
  exe="$build/fuzz/fuzz_$target"
  if [ ! -x "$exe" ]; then
    echo "fuzz.sh: $exe is not built" >&2
    status=1
    continue
  fi
  work="$build/corpus/$target"
  [ -n "$seed" ] && rm -rf "$work"
  mkdir -p "$work" "$build/artifacts/$target"
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$build/artifacts/$target/")
  [ -n "$seed" ] && args+=(-seed="$seed")
  [ -n "$runs" ] && args+=(-runs="$runs")
  case "$target" in
    number_to_text) args+=(-max_len=16) ;;
    extended) args+=(-max_len=1344) ;;
    drawing) args+=(-max_len=128) ;;
    # A box of 100 cells takes some 15 s with the sanitizers (0.6 s in a
    # release build): J, then the warping and flexure functions.
    torsion) args+=(-max_len=128 -timeout=30) ;;
    text_to_number) args+=(-max_len=8192) ;;
    *) args+=(-max_len=4096) ;;
  esac
  echo "== $target: ${runs:+$runs inputs or }${seconds}s"
  if ! "$exe" "${args[@]}" "$work" "$root/fuzz/corpus/$target" 2>"$build/$target.log"; then
    status=1
    grep -E 'fuzz check failed|ERROR|SUMMARY|Test unit written' "$build/$target.log" >&2 || true
    echo "fuzz.sh: $target failed; full log in $build/$target.log" >&2
  else
    grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$build/$target.log" || true
  fi
done
exit $status
