#!/usr/bin/env bash
# The sheet window end to end in a real X server: the built program under
# Xvfb, driven with xdotool as a user would.
#
#  1. Started with --sheet: the sheet window appears beside the calculator
#     window, which keeps the keyboard. A rectangular section typed into the
#     calculator window is drawn in the sheet window; Run fills the sheet
#     (read back with Copy through the clipboard). Exit ends the process
#     with 0 while the sheet window is open.
#  2. Under openbox, when it is installed, started again without --sheet: the
#     sheet window was open at the end, so it opens again. Closed by the user
#     (Alt+F4), it is remembered closed and the program goes on; F6 in the
#     calculator window opens it again.
#
# Usage: sheet_xvfb_test.sh path/to/section-calc
# Ends with 77 (skipped) when a tool is missing. Nothing is timed: before
# each key the test waits for the state it needs.
set -euo pipefail

program=$(realpath "$1")
for tool in Xvfb xdotool xclip xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/x-server.sh"

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/program.log" ] && sed 's/^/  program: /' "$work/program.log" >&2
  exit 1
}

start_x_server 1280x900x24 || fail "$x_error"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
export XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset SESSION_MANAGER WAYLAND_DISPLAY
settings="$XDG_CONFIG_HOME/sectioncalc/section-calc.conf"

find_named() { xdotool search --all --onlyvisible --pid "$program_pid" --name "^$1\$" | head -n 1; }
has_window() { [ -n "$(find_named "$1")" ]; }
no_window() { [ -z "$(find_named "$1")" ]; }
has_focus() { [ "$(xdotool getwindowfocus)" = "$1" ]; }
clipboard_has() { xclip -o -selection clipboard 2>/dev/null | grep -q "$1"; }
ended() {
  local state
  state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 0
  [ "$state" = Z ]
}
start() {
  "$program" "$@" >"$work/program.log" 2>&1 &
  program_pid=$!
  started+=("$program_pid")
  wait_for 60 has_window '截面几何性质计算' || fail "the calculator window did not appear"
  main=$(find_named '截面几何性质计算')
}
exit_by_button() {
  xdotool mousemove --window "$main" 428 332 click 1
  wait_for 60 ended "$program_pid" || fail "the program did not end"
  local code=0
  wait "$program_pid" || code=$?
  [ "$code" = 0 ] || fail "exit code $code, not 0"
}
sheet_caption='The section to scale, and its whole property sheet'

# ---- 1. --sheet ------------------------------------------------------------
start --sheet
wait_for 60 has_window "$sheet_caption" || fail "--sheet: no sheet window"
sheet=$(find_named "$sheet_caption")
wait_for 30 has_focus "$main" || fail "the calculator window did not keep the keyboard: focus in $(xdotool getwindowfocus getwindowname 2>&1), main $main, sheet $sheet"
echo "--sheet: the sheet window beside the calculator window, which has the keyboard"
# The rectangle 0.5 x 1 as webs: BS, HS, B11, B2, HF, BX, HX in tab order.
xdotool mousemove --window "$main" 40 24 click 1
wait_for 30 has_focus "$main" || fail "the calculator window lost the keyboard"
for value in 0 0 0.5 0 1 0 0; do xdotool key Tab type "$value"; done
xdotool key Tab Tab Tab Tab Return
# Copy in the sheet window: the sheet, J included, once solved.
copied() {
  xdotool windowactivate "$sheet" 2>/dev/null || xdotool windowfocus "$sheet"
  xdotool key alt+y
  clipboard_has $'^J\t[0-9]'
}
wait_for 60 copied || fail "the sheet after Run: $(xclip -o -selection clipboard 2>/dev/null | head -c 300)"
clipboard_has $'^A_exact\t0.5\tm' || fail "A_exact is not 0.5: $(xclip -o -selection clipboard | head -c 300)"
echo "Run: the sheet with J, copied as a table"
exit_by_button
echo "Exit with the sheet window open: exit code 0"
grep -q '^open=true' "$settings" || fail "the open sheet window was not remembered: $(cat "$settings" 2>&1)"

# ---- 2. Remembered, closed, F6 ---------------------------------------------
# A close request comes from a window manager (Alt+F4 under openbox).
if ! command -v openbox >/dev/null; then
  echo "part 2 left out: openbox is not installed"
  exit 0
fi
openbox --sm-disable >/dev/null 2>&1 &
started+=($!)
wait_for 60 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox did not start"
start
wait_for 60 has_window "$sheet_caption" || fail "the sheet window open at the end did not open again"
sheet=$(find_named "$sheet_caption")
xdotool windowactivate --sync "$sheet"
xdotool key alt+F4
wait_for 30 no_window "$sheet_caption" || fail "the sheet window did not close"
wait_for 30 sh -c "grep -q '^open=false' '$settings'" || fail "the closed sheet window was remembered open"
kill -0 "$program_pid" || fail "closing the sheet window ended the program"
echo "remembered open, opened again; closed, remembered closed, the program goes on"
xdotool windowactivate "$main" 2>/dev/null || xdotool windowfocus "$main"
wait_for 30 has_focus "$main" || fail "the calculator window did not take the focus"
xdotool key F6
wait_for 30 has_window "$sheet_caption" || fail "F6 did not open the sheet window"
echo "F6 in the calculator window opens the sheet window"
exit_by_button
