#!/usr/bin/env bash
# A cross-built section-props against the native one: byte for byte the same
# standard output and standard error, and the same exit status, on the
# example tables, on a few thousand generated sections of every family (the
# tables of tools/model/cross_check.py), on file names and option values
# beyond ASCII, and on the bytes a text-mode stream would change (CR LF,
# Ctrl+Z); and the property sheet (--sheet), J and its error included, on
# the example tables and on generated sections of every family that the
# sheet can draw and solve (sheet_tables.py beside this script).
#
#   same_as_native.sh NATIVE_TOOL TOOL EXAMPLES_DIR CROSS_CHECK [ROWS [SHEET_ROWS]]
#
# SHEET_ROWS is the number of generated sections per family for the sheet,
# and five times as many rings (default 24; a slab's torsion takes some 10 ms
# natively, ten times that under qemu): the Windows build, at about native
# speed under wine, takes 1000 (and 5000 rings). Two threads: under wine
# more of them contend and take longer.
# TOOL is a command that runs the cross-built program (a launcher that runs
# it under wine or qemu). Exit status 77 (skipped) when there is no native
# build to compare with.
set -u
native=$1
tool=$2
examples=$3
cross_check=$4
rows=${5:-500}
sheet_rows=${6:-24}
here=$(cd "$(dirname "$0")" && pwd)

if [ ! -x "$native" ]; then
  echo "SKIP: no native section-props at $native to compare with (build the dev preset first: make build)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# same NAME INPUT [ARG...]: both tools with the arguments and INPUT as
# standard input, in the folder $work/run.
same() {
  local name=$1 input=$2
  shift 2
  (cd "$work/run" && "$native" "$@" <"$input" >"$work/native.out" 2>"$work/native.err")
  local want=$?
  (cd "$work/run" && "$tool" "$@" <"$input" >"$work/tool.out" 2>"$work/tool.err")
  local got=$?
  local ok=1
  if [ "$got" -ne "$want" ]; then
    echo "FAIL $name: exit status $got, the native tool's $want"
    ok=0
  fi
  for stream in out err; do
    if ! cmp -s "$work/native.$stream" "$work/tool.$stream"; then
      echo "FAIL $name: the $stream stream differs (od -c, native <, cross-built >):"
      diff <(od -c "$work/native.$stream") <(od -c "$work/tool.$stream") | head -20
      ok=0
    fi
  done
  [ "$ok" -eq 1 ] && echo "ok   $name" || failed=1
}

mkdir -p "$work/run"
for table in "$examples"/*.csv; do
  base=$(basename "$table" .csv)
  same "$base" /dev/null "$table"
  same "$base --exact, standard input" "$table" --exact
done

# The property sheet: every column the same bytes, the solver's too.
for table in "$examples"/*.csv; do
  same "$(basename "$table" .csv) --sheet" /dev/null --sheet "$table"
done
same "slabs --sheet in the decimal comma" /dev/null --sheet --decimal-point , "$here/end_to_end/slabs-decimal-comma.csv"
python3 "$here/sheet_tables.py" "$work/run/sheet" --rows "$sheet_rows" --annular-rows $((sheet_rows * 5))
for family in rect hollow annular; do
  same "generated $family sections --sheet" /dev/null --sheet --jobs 2 "sheet/$family.csv"
done

# Names and option values in UTF-8: a Chinese folder and file, a missing one
# (its name is in the message), the middle dot as decimal point.
mkdir -p "$work/run/中文"
cp "$examples/rings.csv" "$work/run/中文/环形.csv"
same "a Chinese file name" /dev/null --exact 中文/环形.csv
same "a Chinese file name, absolute" /dev/null "$work/run/中文/环形.csv"
same "a missing Chinese file" /dev/null 中文/缺少.csv
printf 'name,R1,R2\n环 1,0\xc2\xb75,0\xc2\xb73\n' >"$work/run/middot.csv"
same "a decimal point beyond ASCII" "$work/run/middot.csv" --decimal-point · --exact
same "a refused decimal point beyond ASCII" /dev/null --decimal-point ·· "$work/run/middot.csv"

# What a text-mode stream would change: CR LF line ends, a lone CR, a Ctrl+Z
# byte (end of input for a text-mode reader), a last line without line end.
printf 'name,R1,R2\r\nwith CR LF,0.5,0.3\r\n"a lone\rCR",1,\r\nCtrl+Z \x1a inside,0.5,0.25\r\nlast,2,1' \
  >"$work/run/text-mode.csv"
same "CR LF and Ctrl+Z, standard input" "$work/run/text-mode.csv" --exact
same "CR LF and Ctrl+Z, a file" /dev/null text-mode.csv

# Generated sections: the cross check's tables, run through both tools.
if python3 "$cross_check" --tool "$native" --rows "$rows" --keep "$work/native-tables" >"$work/native.log" &&
   python3 "$cross_check" --tool "$tool" --rows "$rows" --keep "$work/tool-tables" >"$work/tool.log"; then
  compared=0
  differing=0
  for out in "$work"/native-tables/*.out.csv; do
    name=$(basename "$out")
    compared=$((compared + $(wc -l <"$out") - 1))
    if ! cmp -s "$out" "$work/tool-tables/$name"; then
      echo "FAIL generated table $name differs:"
      diff "$out" "$work/tool-tables/$name" | head -10
      differing=1
    fi
  done
  if [ "$differing" -eq 0 ]; then
    echo "ok   generated tables: $compared rows the same"
  else
    failed=1
  fi
else
  echo "FAIL the cross check of the generated tables:"
  tail -20 "$work/native.log" "$work/tool.log"
  failed=1
fi

exit "$failed"
