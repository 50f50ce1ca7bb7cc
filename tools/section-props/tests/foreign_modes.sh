#!/usr/bin/env bash
# The batch tool under floating-point modes that another library in the
# process may set (an input method, a driver, a library built with
# -ffast-math): the library calc/tests/foreign_modes_preload.cpp, preloaded,
# sets them before main and after every poll. Every table gives the same
# bytes as without it, and the box whose bottom slab is a subnormal 1e-320
# wide stays a division by zero (read as zero, the subnormal would take the
# open formula and give numbers).
#
#   foreign_modes.sh TOOL PRELOAD EXAMPLES_DIR
set -u
tool=$1
preload=$2
examples=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# The sanitizers' run-time wants to come first among the libraries; the
# preloaded one needs none of it.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

cat >"$work/subnormal.csv" <<'TABLE'
name,BS,HS,BX,HX,B11,B2,HF
subnormal bottom slab,1,0.25,1e-320,0,0.5,0.5,1
subnormal webs,0,0,0,0,1e-320,0,1
subnormal top flange,4.9406564584124654e-324,1,0,0,0.5,0,1
subnormal result,1e-160,1e-160,0,0,0,0,0
TABLE
tables=("$work/subnormal.csv" "$examples/sections.csv" "$examples/hollow-slabs.csv" "$examples/rings.csv")

for table in "${tables[@]}"; do
  "$tool" --exact "$table" >"$work/$(basename "$table").expected" 2>&1
done
grep -q '^subnormal bottom slab,.*,Floating point division by zero\.,' "$work/subnormal.csv.expected" || {
  echo "FAIL: without foreign modes the subnormal box is no division by zero:"
  cat "$work/subnormal.csv.expected"
  exit 1
}

# NAME VARIABLE=VALUE ...: the settings of the preloaded library.
while read -r name settings; do
  for table in "${tables[@]}"; do
    base=$(basename "$table")
    env $settings LD_PRELOAD="$preload" "$tool" --exact "$table" >"$work/got" 2>&1
    if cmp -s "$work/got" "$work/$base.expected"; then
      echo "ok   $name $base"
    else
      echo "FAIL $name $base: the output differs (expected <, got >):"
      diff "$work/$base.expected" "$work/got" | head -10
      failed=1
    fi
  done
done <<'SETTINGS'
denormals-are-zero-and-flush-to-zero SECTION_FOREIGN_MXCSR=0x8040
denormals-are-zero SECTION_FOREIGN_MXCSR=0x0040
flush-to-zero SECTION_FOREIGN_MXCSR=0x8000
sse-round-toward-zero SECTION_FOREIGN_MXCSR=0x6000
sse-round-upward SECTION_FOREIGN_MXCSR=0x4000
sse-round-downward SECTION_FOREIGN_MXCSR=0x2000
x87-round-toward-zero SECTION_FOREIGN_X87=0x0F7F
x87-double-precision SECTION_FOREIGN_X87=0x027F
all-of-them SECTION_FOREIGN_MXCSR=0xE040 SECTION_FOREIGN_X87=0x0E7F
SETTINGS
exit "$failed"
