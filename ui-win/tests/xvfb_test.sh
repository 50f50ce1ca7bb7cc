#!/usr/bin/env bash
# End to end in a real X server: the built section-calc.exe under wine in
# Xvfb, driven with xdotool as a user would, results read back through the
# clipboard (xclip).
#
# Without a window manager wine's windows have no frame: the client area is
# the X window, and every click goes to a point of it, a control's place in
# its frame plus the frame's; the keyboard goes to the window under the
# pointer, and X delivers the events in their order. A Run of each family, typed with the keyboard;
# an error box under the application title, closed with Enter, the results
# kept; Exit, and the process ends with 0.
#
# Usage: xvfb_test.sh path/to/section-calc.exe path/to/wine-run.sh WINEPREFIX
# The prefix is the test's own (it needs the X11 driver, and a server that
# knows this X server): made on first use, its server stopped at the end.
# Ends with 77 (skipped) when a tool is missing. Every wait polls for its
# condition, with generous limits for a loaded machine.
set -euo pipefail

program=$1
wine_run=$2
export WINEPREFIX=$3
for tool in Xvfb xdotool xclip xprop xwininfo wine wineserver; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

extra_cleanup() { wineserver -k 2>/dev/null || true; }
# work, started (ended at exit), wait_for and start_x_server.
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/x-server.sh"

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/program.log" ] && sed 's/^/  program: /' "$work/program.log" >&2
  exit 1
}

# ---- The X server, on a display number it picks itself ----------------------
start_x_server 1024x768x24 || fail "$x_error"
echo "X server on $DISPLAY"

# A server of the prefix from an earlier run knows another display.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
"$wine_run" --start >/dev/null 2>&1 </dev/null || fail "wine does not start in $WINEPREFIX"

caption='截面几何性质计算'
title=section-calc  # the application title of section-calc.exe

"$wine_run" "$program" >"$work/program.log" 2>&1 </dev/null &
program_pid=$!
started+=("$program_pid")

find_window() {
  window=$(xdotool search --all --onlyvisible --name "^$caption\$" | head -n 1)
  [ -n "$window" ]
}
wait_for 60 find_window || fail "the window did not appear"

# The client area lies inside the outer 555 x 378 at 186,132 and holds the
# controls' 545 x 345 whole, so no scroll bar shows.
eval "$(xwininfo -id "$window" | sed -n \
  -e 's/^ *Absolute upper-left X: *\([0-9-]*\)$/X=\1/p' \
  -e 's/^ *Absolute upper-left Y: *\([0-9-]*\)$/Y=\1/p' \
  -e 's/^ *Width: *\([0-9]*\)$/WIDTH=\1/p' \
  -e 's/^ *Height: *\([0-9]*\)$/HEIGHT=\1/p')"
[ "$X" -ge 186 ] && [ "$Y" -ge 132 ] && [ $((X + WIDTH)) -le 741 ] && [ $((Y + HEIGHT)) -le 510 ] &&
  [ "$WIDTH" -ge 545 ] && [ "$HEIGHT" -ge 345 ] ||
  fail "client area at $X,$Y ${WIDTH}x$HEIGHT"
echo "client area at $X,$Y ${WIDTH}x$HEIGHT"

# click X Y: a left click at a point of the client area.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

clipboard_is() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }

# copied_from X Y EXPECTED: the text of the edit box at X,Y, through the
# clipboard: a click in the box, Ctrl+A, Ctrl+C.
copied_from() {
  click "$1" "$2"
  xdotool key ctrl+a ctrl+c
  wait_for 30 clipboard_is "$3" ||
    fail "box at $1,$2 holds '$(xclip -o -selection clipboard 2>/dev/null)', not '$3'"
}

# typed_into X Y TEXT: a click in the box, its text replaced by TEXT.
typed_into() {
  click "$1" "$2"
  xdotool key ctrl+a BackSpace
  xdotool type "$3"
}

ended() {
  local state
  state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 0
  [ "$state" = Z ]
}

# Points of the client area: a control's place in its frame plus the frame's.
rbtx=(40 24)
rbtj=(264 24)
rbth=(440 24)
Editbs=(224 82)
editb=(496 82)
edith=(496 106)
editr1=(224 274)
editr2=(224 298)
edita=(496 250)
editii=(496 274)
editit=(496 298)
Button1=(324 332)
Button2=(428 332)

# ---- A rectangular section, from the keyboard alone -------------------------
# The member type by the mouse; Tab wraps from the checked radio button to
# Editbs; the boxes in their tab order BS, HS, B11, B2, HF, BX, HX; four Tabs
# to Run, Enter. A 1 x 2 top flange alone.
click "${rbtx[@]}"
xdotool key Tab type 1
xdotool key Tab type 2
for _ in 1 2 3 4 5; do xdotool key Tab type 0; done
xdotool key Tab Tab Tab Tab Return
copied_from "${edita[@]}" 2
copied_from "${editii[@]}" 0.666666666666667
copied_from "${editit[@]}" 0.45775
echo "Rectangular section: A, II and IT copied out of their boxes"

# ---- A hollow-core slab and an annulus, by the mouse -----------------------
click "${rbtj[@]}"
typed_into "${editb[@]}" 1
typed_into "${edith[@]}" 1
click "${Button1[@]}"
copied_from "${edita[@]}" 1
copied_from "${editii[@]}" 0.0833333333333333
copied_from "${editit[@]}" 0.0625
echo "Hollow-core slab: results copied"

click "${rbth[@]}"
typed_into "${editr1[@]}" 1
typed_into "${editr2[@]}" 0
click "${Button1[@]}"
copied_from "${edita[@]}" 3.1415926
copied_from "${editii[@]}" 0.78539815
copied_from "${editit[@]}" 1.5707963
echo "Annulus: results copied"

# ---- A text that is not a number: the error box ----------------------------
application=$(xdotool search --all --name "^$title\$" | head -n 1)
[ -n "$application" ] || fail "no application window under the title $title"
typed_into "${editr1[@]}" 1,5
click "${Button1[@]}"
# The application window, which carries the taskbar button, bears the title
# too: the box is the other window of that name.
find_box() {
  box=$(xdotool search --all --onlyvisible --name "^$title\$" | grep -vx "$application" | head -n 1)
  [ -n "$box" ]
}
wait_for 30 find_box || fail "no error box under the title $title"
# Without a window manager the keyboard follows the pointer.
xdotool mousemove --window "$box" 10 10
xdotool key Return
box_closed() { ! find_box; }
wait_for 30 box_closed || fail "Enter did not close the error box"
copied_from "${edita[@]}" 3.1415926
echo "Error box under '$title', closed with Enter, the results kept"

# ---- Exit --------------------------------------------------------------
click "${Button2[@]}"
wait_for 60 ended "$program_pid" || fail "the program did not end"
code=0
wait "$program_pid" || code=$?
[ "$code" = 0 ] || fail "exit code $code, not 0"
echo "Exit clicked: exit code 0"
