#!/usr/bin/env bash
# section-props end to end, through the built binary: for each case the exact
# standard output, the exact messages on standard error and the exit status.
#
#   end_to_end.sh TOOL CASES_DIR EXAMPLES_DIR
#
# A case NAME compares the output with CASES_DIR/NAME.out and the messages
# with CASES_DIR/NAME.err (no file: nothing expected). The cases run in
# CASES_DIR, so that the file names in the messages are the short ones.
set -u
tool=$1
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
    [ -f "$expected" ] || expected=/dev/null
    if ! cmp -s "$work/$stream" "$expected"; then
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
check mixed 1 mixed.csv
check mixed 1 mixed.csv -
# The documented examples.
check sections 0 /dev/null "$examples/sections.csv"
check sections-exact 0 /dev/null --exact "$examples/sections.csv"
check hollow-slabs 0 /dev/null "$examples/hollow-slabs.csv"
check rings-exact 0 /dev/null "$examples/rings.csv" --exact
check rings-decimal-comma 0 rings-decimal-comma.csv --decimal-point ,
# Malformed CSV: a quote left open takes the rest of the input with it.
check unterminated 1 unterminated.csv
# Unusable: nothing on standard output.
check two-families 2 two-families.csv
check empty-input 2 /dev/null
check bad-option 2 "$examples/rings.csv" --decimal-point ';;'
check missing-file 2 /dev/null no-such-file.csv

exit "$failed"
