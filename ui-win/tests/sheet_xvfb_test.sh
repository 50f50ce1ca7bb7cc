#!/usr/bin/env bash
# The Win32 sheet window end to end: section-calc.exe --sheet under wine in
# Xvfb, driven with xdotool as a user would.
#
#   The sheet window appears beside the calculator window (that the
#   calculator window keeps the keyboard is held in the window's own tests:
#   without a window manager wine gives the focus to no window at start). A
#   rectangular section typed into the calculator window and run
#   fills the sheet: Copy (Alt+Y) in the sheet window puts it on the
#   clipboard, J included once solved. Exit ends the process with 0 while the
#   sheet window is open, and the registry remembers it open.
#
# Usage: sheet_xvfb_test.sh path/to/section-calc.exe path/to/wine-run.sh WINEPREFIX
# Ends with 77 (skipped) when a tool is missing. Nothing is timed: before
# each key the test waits for the state it needs.
set -euo pipefail

program=$1
wine_run=$2
export WINEPREFIX=$3
for tool in Xvfb xdotool xclip xprop xwininfo wine wineserver; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
extra_cleanup() { wineserver -k 2>/dev/null || true; }
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/x-server.sh"

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/program.log" ] && grep -v ':fixme:' "$work/program.log" | sed 's/^/  program: /' >&2
  exit 1
}

start_x_server 1280x900x24 || fail "$x_error"
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
"$wine_run" --start >/dev/null 2>&1 </dev/null || fail "wine does not start in $WINEPREFIX"
key='HKCU\Software\section-calc'
"$wine_run" reg delete "$key" /v SheetOpen /f >/dev/null 2>&1 </dev/null || true

find_named() { xdotool search --all --onlyvisible --name "^$1\$" | head -n 1; }
has_window() { [ -n "$(find_named "$1")" ]; }
clipboard_has() { xclip -o -selection clipboard 2>/dev/null | tr -d '\r' | grep -q "$1"; }
ended() {
  local state
  state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 0
  [ "$state" = Z ]
}
sheet_caption='The section to scale, and its whole property sheet'

"$wine_run" "$program" --sheet >"$work/program.log" 2>&1 </dev/null &
program_pid=$!
started+=("$program_pid")
wait_for 60 has_window '截面几何性质计算' || fail "the calculator window did not appear"
main=$(find_named '截面几何性质计算')
wait_for 60 has_window "$sheet_caption" || fail "--sheet: no sheet window"
sheet=$(find_named "$sheet_caption")
echo "--sheet: the sheet window beside the calculator window"

# The rectangle 0.5 x 1 as webs: BS, HS, B11, B2, HF, BX, HX in tab order,
# then Run from the keyboard.
xdotool mousemove --window "$main" 40 24 click 1
for value in 0 0 0.5 0 1 0 0; do xdotool key Tab type "$value"; done
xdotool key Tab Tab Tab Tab Return
copied() {
  xdotool mousemove --window "$sheet" 300 20 click 1
  xdotool key alt+y
  clipboard_has $'^J\t[0-9]'
}
wait_for 60 copied || fail "the sheet after Run: $(xclip -o -selection clipboard 2>/dev/null | head -c 300)"
clipboard_has $'^A_exact\t0.5\tm' || fail "A_exact is not 0.5: $(xclip -o -selection clipboard | head -c 300)"
echo "Run: the sheet with J, copied as a table"

xdotool mousemove --window "$main" 428 332 click 1
wait_for 60 ended "$program_pid" || fail "the program did not end"
code=0
wait "$program_pid" || code=$?
[ "$code" = 0 ] || fail "exit code $code, not 0"
echo "Exit with the sheet window open: exit code 0"
"$wine_run" reg query "$key" /v SheetOpen 2>/dev/null </dev/null | tr -d '\r' | grep -q 'SheetOpen.*0x1' ||
  fail "the open sheet window was not remembered"
"$wine_run" reg delete "$key" /v SheetOpen /f >/dev/null 2>&1 </dev/null || true
echo "remembered open in $key"
