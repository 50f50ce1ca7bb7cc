#!/usr/bin/env bash
# Holds the batch tool of another build against the native one, a cross
# build's under its emulator (build/aarch64) or the software format's
# (build/soft): byte for byte the same standard output, the same messages and
# the same exit status, with and without --exact, on the example tables, the
# tables of the end-to-end test and a few thousand generated rows of every
# family (tools/model/cross_check.py --write-tables: long digit strings,
# half-way texts, the limits of both formats, every fault, other decimal
# points); and the property sheet (--sheet), J and its error included, on the
# example tables, the end-to-end sheet tables and generated sections that
# the sheet can draw and solve (tools/section-props/tests/sheet_tables.py).
#
#   scripts/compare-cross.sh [--rows N] [--sheet-rows N] [--seed S] [NATIVE_BUILD [CROSS_BUILD]]
#
# The builds default to build/dev and build/aarch64 (`make test`, `make
# aarch64`); after `make soft`: scripts/compare-cross.sh build/dev build/soft.
# --rows is the number of generated sections per family and batch (default
# 2000: 6800 rows of rectangular, T and box sections, 2800 of each other
# family). --sheet-rows is the number of generated sections per family for
# the sheet (default 24; a slab takes up to a few tenths of a second, more
# under an emulator). Exit status 0 when everything is the same, 1 when something
# differs, 2 when a tool is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

rows=2000
sheet_rows=24
seed=20240601
while [ $# -gt 0 ]; do
  case $1 in
    --rows) rows=$2; shift 2 ;;
    --sheet-rows) sheet_rows=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    -*) echo "compare-cross.sh: unknown option '$1'" >&2; exit 2 ;;
    *) break ;;
  esac
done
native_build=${1:-build/dev}
cross_build=${2:-build/aarch64}

native=$native_build/tools/section-props/section-props
cross_binary=$cross_build/tools/section-props/section-props
# A cross build leaves the program's runner beside it (project_program_runner).
cross=$cross_build/tools/section-props/section-props-emulated
[ -x "$cross" ] || cross=$cross_binary
for tool in "$native" "$cross_binary"; do
  if [ ! -x "$tool" ]; then
    echo "compare-cross.sh: no $tool: build it first (make test, make aarch64)" >&2
    exit 2
  fi
done

# The processor an ELF file is built for, from its header.
machine() {
  local code
  code=$(od -An -tu2 -j18 -N2 "$1" | tr -d ' ')
  case $code in
    62) echo x86-64 ;;
    183) echo aarch64 ;;
    *) echo "machine $code" ;;
  esac
}
echo "compare-cross.sh: $native ($(machine "$native")) against $cross ($(machine "$cross_binary"))"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 tools/model/cross_check.py --write-tables "$work/tables" --rows "$rows" --seed "$seed"
python3 tools/section-props/tests/sheet_tables.py "$work/sheet-tables" --rows "$sheet_rows" --seed "$seed"

# The inputs, one a line: the file, then the options it needs, tab-separated;
# each runs as it is and with --exact, and the sheet's tables with --sheet.
{
  for f in examples/*.csv tools/section-props/tests/end_to_end/*.csv; do
    case $f in
      *decimal-comma*) printf '%s\t--decimal-point\t,\n' "$f" ;;
      *) printf '%s\n' "$f" ;;
    esac
  done
  sed "s|^|$work/tables/|" "$work/tables/tables.txt"
} >"$work/inputs"
{
  for f in examples/*.csv tools/section-props/tests/end_to_end/{cells,slabs-sheet}.csv; do
    printf '%s\t--sheet\n' "$f"
  done
  printf '%s\t--sheet\t--exact\t--decimal-point\t,\n' tools/section-props/tests/end_to_end/*decimal-comma*.csv
  sed "s|^\(.*\)$|$work/sheet-tables/\1\t--sheet|" "$work/sheet-tables/tables.txt"
} >"$work/sheet-inputs"

runs=0
lines=0
failed=0
# compare INPUT [ARG...]: both tools on INPUT with the arguments.
compare() {
  local input=$1
  shift
  local args=("$@" "$input")
  local status_n=0 status_c=0
  "$native" "${args[@]}" >"$work/native.out" 2>"$work/native.err" || status_n=$?
  "$cross" "${args[@]}" >"$work/cross.out" 2>"$work/cross.err" || status_c=$?
  local what=()
  [ "$status_n" -eq "$status_c" ] || what+=("exit status $status_n against $status_c")
  cmp -s "$work/native.out" "$work/cross.out" || what+=("standard output")
  cmp -s "$work/native.err" "$work/cross.err" || what+=("standard error")
  if [ ${#what[@]} -gt 0 ]; then
    failed=1
    echo "DIFFERS: section-props ${args[*]}: $(IFS=,; echo "${what[*]}")"
    diff <(cat "$work/native.out" "$work/native.err") <(cat "$work/cross.out" "$work/cross.err") |
      head -8 || true
  fi
  # (The end-to-end tables include unusable ones on purpose.)
  if [[ $input != tools/section-props/tests/* ]] &&
     { [ "$status_n" -ge 2 ] || [ ! -s "$work/native.out" ]; }; then
    failed=1
    echo "PROBLEM: section-props ${args[*]}: exit status $status_n, no table written"
  fi
  runs=$((runs + 1))
  lines=$((lines + $(wc -l <"$work/native.out")))
}
while IFS=$'\t' read -r -a entry; do
  compare "${entry[0]}" "${entry[@]:1}"
  compare "${entry[0]}" "${entry[@]:1}" --exact
done <"$work/inputs"
sheet_runs=$runs
while IFS=$'\t' read -r -a entry; do
  compare "${entry[0]}" "${entry[@]:1}"
done <"$work/sheet-inputs"
sheet_runs=$((runs - sheet_runs))

if [ "$failed" -ne 0 ]; then
  echo "compare-cross.sh: the two builds differ (above)"
  exit 1
fi
echo "compare-cross.sh: the same bytes in $runs runs, $sheet_runs of them with the sheet ($lines lines of output)"
