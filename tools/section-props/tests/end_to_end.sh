#!/usr/bin/env bash
# section-props end to end, through the built binary: for each case the exact
# standard output, the exact messages on standard error and the exit status.
#
#   end_to_end.sh TOOL CASES_DIR EXAMPLES_DIR
#
# A case NAME compares the output with CASES_DIR/NAME.out and the messages
# with CASES_DIR/NAME.err (no file: nothing expected), or with
# CASES_DIR/$err_case.err when err_case is set (the messages name the input:
# the same table read from a file and from standard input). The cases run in
# CASES_DIR, so that the file names in the messages are the short ones.
# With UPDATE=1 an expected file that exists is rewritten with what the tool
# wrote (review the difference before committing it).
set -u
tool=$1
# SECTION_PROPS_PLATFORM=windows: the tool is the Windows build (under wine).
platform=${SECTION_PROPS_PLATFORM:-posix}
cases=$2
examples=$3
work=$(mktemp -d)
cd "$cases" || exit 1
trap 'rm -rf "$work"' EXIT
failed=0

# check NAME STATUS INPUT [ARG...]: runs the tool with the arguments and INPUT
# as its standard input.
check() {
  local name=$1 status=$2 input=$3
  shift 3
  "$tool" "$@" <"$input" >"$work/out" 2>"$work/err"
  local got=$?
  local ok=1
  if [ "$got" -ne "$status" ]; then
    echo "FAIL $name: exit status $got, expected $status"
    ok=0
  fi
  for stream in out err; do
    local expected="$cases/$name.$stream"
    [ "$stream" = err ] && [ -n "${err_case:-}" ] && expected="$cases/$err_case.err"
    [ -f "$expected" ] || expected=/dev/null
    if ! cmp -s "$work/$stream" "$expected"; then
      [ "${UPDATE:-}" = 1 ] && [ "$expected" != /dev/null ] && cp "$work/$stream" "$expected"
      echo "FAIL $name: the $stream stream differs from $expected (od -c, expected <, got >):"
      diff <(od -c "$expected") <(od -c "$work/$stream") | head -20
      ok=0
    fi
  done
  [ "$ok" -eq 1 ] && echo "ok   $name" || failed=1
}

# A mixed table: byte order mark, CRLF, quoted cells with delimiters, quotes
# and line ends, good rows, empty, bad and faulting cells, rows of the wrong
# length, a blank line, text after a closing quote, no line end at the end.
check mixed 1 /dev/null mixed.csv
err_case=mixed-stdin check mixed 1 mixed.csv
err_case=mixed-stdin check mixed 1 mixed.csv -
# The documented examples.
check sections 0 /dev/null "$examples/sections.csv"
check sections-exact 0 /dev/null --exact "$examples/sections.csv"
check hollow-slabs 0 /dev/null "$examples/hollow-slabs.csv"
check rings-exact 0 /dev/null "$examples/rings.csv" --exact
check rings-decimal-comma 0 rings-decimal-comma.csv --decimal-point ,
# The property sheet: the examples, boxes by their cells, and sections that
# cannot be drawn (sheet_error), in the decimal comma too; every column, J
# and its error included, is the same bytes on every system.
check sections-sheet 0 /dev/null --sheet "$examples/sections.csv"
check hollow-slabs-sheet 0 /dev/null --sheet "$examples/hollow-slabs.csv"
check slabs-decimal-comma-sheet 0 slabs-decimal-comma.csv --sheet --exact --decimal-point ,
check cells 0 cells.csv --sheet
# Poisson's ratio per row, the option's where a row's cell is empty, read
# with the table's decimal comma; a row whose nu is none has no sheet.
check nu 0 nu.csv --sheet --nu 0,25 --decimal-point ,
check bad-nu 2 nu.csv --sheet --nu=0,5 --decimal-point ,
check slabs-sheet 0 slabs-sheet.csv --sheet
check rings-sheet 0 /dev/null --sheet "$examples/rings.csv"
check rings-decimal-comma-sheet 0 rings-decimal-comma.csv --sheet --exact --decimal-point ,
check bad-jobs 2 /dev/null --jobs 0 "$examples/rings.csv"
# The help: the options, the columns with their units and axes.
check help 0 /dev/null --help
# Malformed CSV: a quote left open takes the rest of the input with it.
check unterminated 1 unterminated.csv
# Unusable: nothing on standard output.
check two-families 2 two-families.csv
check empty-input 2 /dev/null
check bad-option 2 "$examples/rings.csv" --decimal-point ';;'
check missing-file 2 /dev/null no-such-file.csv

# A read error is not the end of the table: a directory reads with EISDIR.
# Windows gives a directory as standard input EINVAL, and does not open one
# by name; the status is the same, and no row comes out.
if [ "$platform" = windows ]; then
  check directory-input-stdin-windows 2 .
  check directory-input-file-windows 2 /dev/null .
else
  check directory-input 2 .
  err_case=directory-input-file check directory-input 2 /dev/null .
fi

# expect NAME WANTED GOT: one more check of a value.
expect() {
  if [ "$2" = "$3" ]; then
    echo "ok   $1"
  else
    echo "FAIL $1: expected $(printf '%q' "$2"), got $(printf '%q' "$3")"
    failed=1
  fi
}

# Drawn sections, one row per file: the worked example by hand and from DXF;
# files whose drawing fails its checks (their rows say why) and a file that
# cannot be read (left out); millimetres by --unit; the refusals.
(cd "$examples" && check drawn 0 /dev/null --sheet box-girder-haunched.sec box-girder-haunched.dxf)
check drawn-problems 1 /dev/null --sheet crossing.sec open.dxf no-such-file.sec plate.sec
check drawn-unit 0 /dev/null --sheet --unit mm plate.sec --decimal-point ,
check drawn-without-sheet 2 /dev/null plate.sec
check drawn-and-table 2 /dev/null --sheet plate.sec cells.csv
# A section file beyond 64 MiB is refused unread (its row says so).
head -c 67108865 /dev/zero | tr '\0' ' ' >"$work/huge.sec"
"$tool" --sheet "$work/huge.sec" >/dev/null 2>"$work/err"
expect huge-file-status 0 "$?"
expect huge-file-message "section-props: '$work/huge.sec': a section file of more than 64 MiB" "$(cat "$work/err")"
# --write-shape: each row's drawing as a section file named after the row,
# which reads back to the row's sheet.
check cells 0 cells.csv --sheet --write-shape "$work/shapes"
expect write-shape-files "$(ls write-shape | tr '\n' ' ')" "$(ls "$work/shapes" | tr '\n' ' ')"
for shape in write-shape/*.sec; do
  cmp -s "$shape" "$work/shapes/${shape#write-shape/}" && expect "write-shape $shape" same same ||
    expect "write-shape $shape" same different
done
# Read back, each file gives the family's sheet: the same area, second
# moments, J and J_error to the bit (the same loops, the same mesh).
"$tool" --sheet --write-shape "$work/examples" "$examples/sections.csv" >"$work/family.csv"
"$tool" --sheet "$work/examples"/*.sec >"$work/files.csv"
columns() {  # NAME FILE: the row's A_exact, Iy, Iz, J and J_error
  awk -F, -v name="$1" 'NR == 1 { for (k = 1; k <= NF; k++) at[$k] = k; next }
    { n = $1; gsub(/"/, "", n); sub(/^.*\//, "", n); sub(/\.sec$/, "", n) }
    n == name { print $at["A_exact"], $at["Iy"], $at["Iz"], $at["J"], $at["J_error"] }' "$2"
}
for name in "T-beam" "I-section" "inverted T-beam" "rectangle 0.5 x 1 (as webs)"; do
  expect "written and read back: $name" "$(columns "$name" "$work/family.csv")" "$(columns "$name" "$work/files.csv")"
done

# Through a pipe, as a coprocess: each row is answered before the input
# ends. The waits are bounded; a tool that held the row back until the end of
# its input would leave the read empty.
coproc props { exec "$tool" 2>"$work/coprocess.err"; }
# Bash unsets props_PID (and props) once the coprocess has ended, which may be
# before the wait below: keep them.
props_pid=$props_PID
props_out=${props[0]}
printf 'R1,R2\n0.5,0.3\n' >&"${props[1]}"
IFS= read -r -t 20 header <&"$props_out" || header=""
IFS= read -r -t 20 row <&"$props_out" || row=""
expect coprocess-header $'R1,R2,A,II,IT,error\r' "$header"
expect coprocess-row $'0.5,0.3,0.502654816,0.04272565936,0.08545131872,\r' "$row"
printf '0.5\n' >&"${props[1]}"
exec {props[1]}>&-
wait "$props_pid"
expect coprocess-status 1 "$?"
expect coprocess-message "section-props: standard input, line 3: 1 cells where the header has 2; row left out" \
  "$(cat "$work/coprocess.err")"

# The same bytes on any number of threads: a table of every family's
# examples, many times over, on 1, 2 and 7 threads.
{ head -1 "$examples/hollow-slabs.csv"
  for k in $(seq 8); do tail -n +2 "$examples/hollow-slabs.csv"; tail -n +2 slabs-sheet.csv; done; } >"$work/slabs.csv"
"$tool" --sheet --jobs 1 "$work/slabs.csv" >"$work/jobs1" 2>&1
for jobs in 2 7; do
  "$tool" --sheet --jobs "$jobs" "$work/slabs.csv" >"$work/jobs" 2>&1
  if cmp -s "$work/jobs1" "$work/jobs"; then
    expect "jobs-$jobs-same-as-one" same same
  else
    expect "jobs-$jobs-same-as-one" same differ
  fi
done
expect jobs-rows 57 "$(wc -l <"$work/jobs1")"
# Drawn files likewise, their rows and messages in the files' order: the
# written family sections, a file that fails its checks and one that cannot
# be read among them.
drawn=("$work/examples"/*.sec crossing.sec no-such-file.sec plate.sec "$work/examples"/*.sec)
"$tool" --sheet --jobs 1 "${drawn[@]}" >"$work/drawn1" 2>&1
"$tool" --sheet --jobs 5 "${drawn[@]}" >"$work/drawn5" 2>&1
cmp -s "$work/drawn1" "$work/drawn5" && expect drawn-jobs-5-same-as-one same same ||
  expect drawn-jobs-5-same-as-one same differ

# Output that cannot be written. A closed pipe ends the tool by SIGPIPE, as
# it does other Unix tools (141 in the shell); with SIGPIPE ignored, and on a
# full disk, the tool says so and exits with 2.
{ echo "R1,R2"; for _ in $(seq 20000); do echo "0.5,0.3"; done; } >"$work/big.csv"
env --default-signal=PIPE "$tool" "$work/big.csv" 2>"$work/err" | head -c 10 >/dev/null
closed=${PIPESTATUS[0]}
if [ "$platform" = windows ]; then
  # Windows has no SIGPIPE: a closed pipe is output that cannot be written.
  expect closed-pipe-status 2 "$closed"
  expect closed-pipe-message "section-props: the output cannot be written; its last row may be cut short" "$(cat "$work/err")"
else
  expect closed-pipe-status 141 "$closed"
  expect closed-pipe-message "" "$(cat "$work/err")"
fi
# A pipe cannot be cut back: the message says that the last row may be cut.
env --ignore-signal=PIPE "$tool" "$work/big.csv" 2>"$work/err" | head -c 10 >/dev/null
expect closed-pipe-ignored-status 2 "${PIPESTATUS[0]}"
expect closed-pipe-ignored-message "section-props: the output cannot be written; its last row may be cut short" "$(cat "$work/err")"
"$tool" "$work/big.csv" >/dev/full 2>"$work/err"
expect full-disk-status 2 "$?"
expect full-disk-message "section-props: the output cannot be written; its last row may be cut short" "$(cat "$work/err")"

# A regular file that fills up is cut back to the end of its last whole row:
# what it holds is a prefix of the table, never a row cut mid-digit. A limit
# on the file size fails the write as a full disk does. (Windows has no such
# limit; wine passes the limit on to its server.)
"$tool" "$work/big.csv" >"$work/whole.csv"
# prefix_check NAME FILE STATUS: FILE ends with a whole row and is a prefix of
# the whole output.
prefix_check() {
  local size
  size=$(wc -c <"$2")
  expect "$1-status" 2 "$3"
  expect "$1-message" "section-props: the output cannot be written" "$(cat "$work/err")"
  expect "$1-ends-with-a-whole-row" "0d 0a" "$(tail -c 2 "$2" | od -An -tx1 | tr -d '\n' | sed 's/^ *//')"
  cmp -s "$2" <(head -c "$size" "$work/whole.csv") && expect "$1-prefix" yes yes || expect "$1-prefix" yes no
  [ "$size" -gt 1000 ] && expect "$1-rows-kept" yes yes || expect "$1-rows-kept" "more than 1000 bytes" "$size"
}
if [ "$platform" != windows ]; then
  (ulimit -f 100 && exec "$tool" "$work/big.csv" >"$work/limited.csv" 2>"$work/err")
  prefix_check file-size-limit "$work/limited.csv" $?
  # Opened to append (>>): the rows already there stay, the tool's own are
  # cut back to a whole one.
  printf 'kept\r\n' >"$work/appended.csv"
  (ulimit -f 100 && exec "$tool" "$work/big.csv" >>"$work/appended.csv" 2>"$work/err")
  status=$?
  expect file-size-limit-append-keeps-what-was-there kept$'\r' "$(head -n 1 "$work/appended.csv")"
  tail -c +7 "$work/appended.csv" >"$work/appended-own.csv"
  prefix_check file-size-limit-append "$work/appended-own.csv" "$status"
  # A termination signal during the output to a file cuts it back to its
  # last whole row, and the tool ends by that signal (the shell's 128 + N).
  # Each signal many times, at moments spread over the run (a write that the
  # signal's default action cuts short is some 1 in 5 of them); bash starts
  # a background command with SIGINT ignored, so the default is asked for.
  # Rows of 2 KB (a long name), so that the tool spends more of its time in
  # writing, where the signal's default action would cut a row.
  name=$(head -c 2000 /dev/zero | tr '\0' n)
  { echo "name,R1,R2"; yes "$name,0.5,0.3" | head -n 20000; } >"$work/long.csv"
  "$tool" "$work/long.csv" >"$work/long-whole.csv"
  whole_size=$(wc -c <"$work/long-whole.csv")
  cut_wrong=0 ended=0
  for k in $(seq 0 47); do
    signal=$(( k % 3 == 0 ? 2 : k % 3 == 1 ? 15 : 1 ))
    env --default-signal=INT,TERM,HUP "$tool" "$work/long.csv" >"$work/killed.csv" 2>/dev/null &
    pid=$!
    sleep "$(printf '0.%03d' $(( (k * 29) % 48 )))"
    kill -s "$signal" "$pid" 2>/dev/null
    { wait "$pid"; } 2>/dev/null
    status=$?
    size=$(wc -c <"$work/killed.csv")
    # A run that ended before the signal came is whole and has status 0.
    if [ "$status" -eq 0 ] && [ "$size" -eq "$whole_size" ]; then continue; fi
    ended=$((ended + 1))
    if [ "$status" -ne $((128 + signal)) ] ||
       { [ "$size" -gt 0 ] && [ "$(tail -c 2 "$work/killed.csv" | od -An -tx1 | tr -d ' \n')" != 0d0a ]; } ||
       ! cmp -s "$work/killed.csv" <(head -c "$size" "$work/long-whole.csv"); then
      echo "     signal $signal after ${k}: status $status, $size bytes, ending $(tail -c 12 "$work/killed.csv" | od -An -c | tr -s ' ')"
      cut_wrong=$((cut_wrong + 1))
    fi
  done
  expect signal-cuts-back-to-a-whole-row 0 "$cut_wrong"
  [ "$ended" -ge 12 ] && expect signal-runs-ended-by-it yes yes || expect signal-runs-ended-by-it "12 of 48 at least" "$ended"

  # A full disk: a small file system of its own, where one can be mounted
  # (as root, with a mount namespace of our own); otherwise left out.
  mkdir -p "$work/small"
  if unshare -m true 2>/dev/null; then
    unshare -m bash -c 'mount -t tmpfs -o size=64k tmpfs "$1" || exit 77
                        "$2" "$3" >"$1/out.csv" 2>"$4/err"; status=$?
                        cp "$1/out.csv" "$4/full.csv"; exit $status' \
      _ "$work/small" "$tool" "$work/big.csv" "$work"
    status=$?
    if [ "$status" -ne 77 ]; then prefix_check full-disk-file "$work/full.csv" "$status"; fi
  fi
fi
"$tool" --help >/dev/full 2>"$work/err"
expect help-full-disk-status 2 "$?"
expect help-full-disk-message "section-props: the output cannot be written" "$(cat "$work/err")"
# Standard error that cannot be written: the row left out is named nowhere.
printf 'R1,R2\n0.5\n0.5,0.3\n' | "$tool" >"$work/out" 2>/dev/full
expect lost-message-status 2 "$?"
expect lost-message-rows 2 "$(wc -l <"$work/out")"

exit "$failed"
