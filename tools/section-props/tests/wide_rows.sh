#!/usr/bin/env bash
# Wide rows take no more memory with the property sheet on several threads
# than without it: 100 rows of 500,000 cells (50 MB), of which the sheet
# reads two, computed under a limit on the address space of 800 MB, which
# a copy of every cell of a batch (1.7 GB) would exceed.
#
#   wide_rows.sh TOOL
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
empty=$(head -c 499998 /dev/zero | tr '\0' ',')
{
  echo "R1,R2$empty"
  for ((r = 0; r < 100; ++r)); do echo "0.5,0.3$empty"; done
} >"$work/wide.csv"
for options in "" "--sheet --jobs 4"; do
  (ulimit -v 800000 && "$tool" $options "$work/wide.csv" >"$work/out" 2>"$work/err")
  status=$?
  rows=$(wc -l <"$work/out")
  if [ "$status" -ne 0 ] || [ "$rows" -ne 101 ]; then
    echo "FAIL '$options': status $status, $rows lines of 101:"
    head -c 300 "$work/err"
    exit 1
  fi
  echo "ok   '$options': 101 lines"
done
