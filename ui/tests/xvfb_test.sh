#!/usr/bin/env bash
# End to end in a real X server: the built program under Xvfb, driven with
# xdotool as a user would, results read back through the clipboard (xclip).
#
#  1. Without a window manager the client area is the whole 555 x 378, at
#     186,132. A rectangular section is chosen with the mouse, typed in and
#     run with the keyboard alone; the three results are copied out of their
#     boxes. A rejected text opens the error box under the application
#     title; Ctrl+C copies its caption and text, Enter closes it, and the
#     results stay.
#     Exit is clicked: the process ends with 0.
#  1b. With a library preloaded that sets denormals-are-zero and
#     flush-to-zero in SSE's MXCSR between every two events, as an input
#     method or a driver may (calc/tests/foreign_modes_preload.cpp): a box
#     whose bottom slab is a subnormal 1e-320 wide still divides by zero
#     (read as zero, it would take the open formula and show numbers).
#  2. The program copied to the name ".hidden", whose application title is
#     empty: the error box's title bar is empty too (not the file name), as
#     is the caption that Ctrl+C copies.
#  3. Under openbox, when it is installed, the outer frame is 555 x 378 at
#     186,132, and Alt+F4 ends the process with 0.
#
# Usage: xvfb_test.sh path/to/section-calc [path/to/foreign_modes_preload.so]
# Without the second argument part 1b is left out.
# Ends with 77 (skipped) when a tool is missing. Nothing is timed: before
# each key or click the test waits for the state it needs (the window mapped,
# the keyboard focus in the window that must take the key, a box open or
# closed), and after it for the state it brings (a text in the clipboard, the
# process ended), polling with generous limits for a loaded machine. Every
# process started here is ended on the way out.
set -euo pipefail

program=$(realpath "$1")
preload=${2:+$(realpath "$2")}
for tool in Xvfb xdotool xclip xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

# work, started (ended at exit), wait_for and start_x_server.
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/x-server.sh"

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/program.log" ] && sed 's/^/  program: /' "$work/program.log" >&2
  [ -s "$work/xvfb.log" ] && sed 's/^/  Xvfb: /' "$work/xvfb.log" >&2
  exit 1
}

# ---- The X server, on a display number it picks itself ----------------------
start_x_server 1024x768x24 || fail "$x_error"
echo "X server on $DISPLAY"

# The program sees a clean home and the C locale (decimal point ".").
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
export XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset SESSION_MANAGER WAYLAND_DISPLAY

caption='截面几何性质计算'
title=section-calc  # the application title of an executable named section-calc

# start_program [PATH]: the program, or a copy of it at PATH.
start_program() {
  "${1:-$program}" >"$work/program.log" 2>&1 &
  program_pid=$!
  started+=("$program_pid")
  wait_for 60 find_window || fail "the window did not appear"
  [ -n "$window" ] || fail "the program ended before its window appeared (X server: $(xwininfo -root >/dev/null 2>&1 && echo reachable || echo unreachable))"
}

# find_window: the program's window in $window; also done (with none) when
# the program has ended, so that a program that cannot start fails at once.
find_window() {
  window=$(xdotool search --all --onlyvisible --pid "$program_pid" --name "^$caption\$" | head -n 1)
  [ -n "$window" ] || ! kill -0 "$program_pid" 2>/dev/null
}

has_focus() { [ "$(xdotool getwindowfocus)" = "$1" ]; }

# focused WINDOW: waits until the keyboard focus is in the window, so that
# the keys sent next reach it. Without a window manager the program moves
# the focus itself, an event-loop turn after a window opens or closes.
focused() { wait_for 30 has_focus "$1" || fail "window $1 did not take the focus"; }

# click X Y: a left click at a point of the window's client area.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

clipboard_is() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }

# copied_from X Y EXPECTED: the text of the edit box at X,Y, through the
# clipboard: a click in the box, Ctrl+A, Ctrl+C.
copied_from() {
  focused "$window"
  click "$1" "$2"
  xdotool key ctrl+a ctrl+c
  wait_for 30 clipboard_is "$3" ||
    fail "box at $1,$2 holds '$(xclip -o -selection clipboard 2>/dev/null)', not '$3'"
}

ended() {
  local state
  state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 0
  [ "$state" = Z ]
}

# expect_exit CODE: the program ends by itself, with that exit code.
expect_exit() {
  wait_for 60 ended "$program_pid" || fail "the program did not end"
  local code=0
  wait "$program_pid" || code=$?
  [ "$code" = "$1" ] || fail "exit code $code, not $1"
}

# The client area's place on the screen and its size, as X, Y, WIDTH and
# HEIGHT (xwininfo's absolute place holds also inside a window manager's
# frame, where xdotool's does not).
client_geometry() {
  eval "$(xwininfo -id "$window" | sed -n \
    -e 's/^ *Absolute upper-left X: *\([0-9-]*\)$/X=\1/p' \
    -e 's/^ *Absolute upper-left Y: *\([0-9-]*\)$/Y=\1/p' \
    -e 's/^ *Width: *\([0-9]*\)$/WIDTH=\1/p' \
    -e 's/^ *Height: *\([0-9]*\)$/HEIGHT=\1/p')"
}

geometry_is() {
  client_geometry
  [ "$X,$Y ${WIDTH}x$HEIGHT" = "$1" ]
}

# Points of the client area: a control's place in its frame plus the frame's.
rbtx=(40 24)
Editbs=(224 82)
edita=(496 250)
editii=(496 274)
editit=(496 298)
Button1=(324 332)
Button2=(428 332)

# ---- 1. Without a window manager -----------------------------------------
start_program
geometry_is "186,132 555x378" || fail "window at $X,$Y ${WIDTH}x$HEIGHT"
xprop -id "$window" WM_CLASS | grep -qx "WM_CLASS(STRING) = \"$title\", \"$title\"" ||
  fail "$(xprop -id "$window" WM_CLASS)"
xprop -id "$window" _NET_WM_NAME | grep -qx "_NET_WM_NAME(UTF8_STRING) = \"$caption\"" ||
  fail "$(xprop -id "$window" _NET_WM_NAME)"
icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
[ "$icons" = "Icon (16 x 16) Icon (32 x 32) " ] || fail "window icons: $icons"

# The member type by the mouse, then the keyboard alone: Tab wraps from the
# checked radio button to Editbs; the boxes in their tab order BS, HS, B11,
# B2, HF, BX, HX; four Tabs to Run, Enter. A 1 x 2 top flange alone.
click "${rbtx[@]}"
focused "$window"
xdotool key Tab type 1
xdotool key Tab type 2
for _ in 1 2 3 4 5; do xdotool key Tab type 0; done
xdotool key Tab Tab Tab Tab Return
copied_from "${edita[@]}" 2
copied_from "${editii[@]}" 0.666666666666667
copied_from "${editit[@]}" 0.45775
echo "Run: A, II and IT copied out of their boxes"

# A text that is not a number: the error box, under the application title.
focused "$window"
click "${Editbs[@]}"
xdotool key ctrl+a type 1,5
click "${Button1[@]}"
# The error box: the program's visible window that is not the main window.
find_box() {
  box=$(xdotool search --all --onlyvisible --pid "$program_pid" --name '' | grep -vx "$window" | head -n 1)
  [ -n "$box" ]
}
wait_for 30 find_box || fail "no error box"
name_is() { xprop -id "$box" _NET_WM_NAME | grep -qx "_NET_WM_NAME(UTF8_STRING) = \"$1\""; }
name_is "$title" || fail "the error box's title: $(xprop -id "$box" _NET_WM_NAME)"
focused "$box"
xdotool key ctrl+c
box_text() {
  local copied
  copied=$(xclip -o -selection clipboard 2>/dev/null)
  grep -qx "$title" <<<"$copied" && grep -qx "'1,5' is not a valid floating point value." <<<"$copied"
}
wait_for 30 box_text || fail "the box's text: $(xclip -o -selection clipboard)"
xdotool key Return
box_closed() { ! find_box; }
wait_for 30 box_closed || fail "Enter did not close the error box"
# The main window takes the focus back before the next keys.
copied_from "${edita[@]}" 2
echo "Error box: its text copied, closed with Enter, the results kept"

focused "$window"
click "${Button2[@]}"
expect_exit 0
echo "Exit clicked: exit code 0"

# ---- 1b. Foreign floating-point modes -------------------------------------
if [ -n "$preload" ]; then
  # The sanitizers' run-time wants to come first among the libraries; the
  # preloaded one needs none of it.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    LD_PRELOAD=$preload SECTION_FOREIGN_MXCSR=0x8040 start_program
  click "${rbtx[@]}"
  focused "$window"
  # BS, HS, B11, B2, HF, BX, HX in the tab order.
  for value in 1 0.25 0.5 0.5 1 1e-320 0; do xdotool key Tab type "$value"; done
  xdotool key Tab Tab Tab Tab Return
  wait_for 30 find_box || fail "no error box under foreign modes"
  focused "$box"
  xdotool key ctrl+c
  division_by_zero() { xclip -o -selection clipboard 2>/dev/null | grep -qx "Floating point division by zero."; }
  wait_for 30 division_by_zero || fail "under foreign modes the box's text: $(xclip -o -selection clipboard)"
  xdotool key Return
  wait_for 30 box_closed || fail "Enter did not close the error box"
  focused "$window"
  click "${Button2[@]}"
  expect_exit 0
  echo "Foreign modes (MXCSR denormals-are-zero, flush-to-zero): a subnormal slab still divides by zero"
fi

# ---- 2. An empty application title -----------------------------------------
cp "$program" "$work/.hidden"
start_program "$work/.hidden"
xprop -id "$window" WM_CLASS | grep -qx 'WM_CLASS(STRING) = ".hidden", ""' ||
  fail "$(xprop -id "$window" WM_CLASS)"
click "${rbtx[@]}"
focused "$window"
click "${Button1[@]}"
wait_for 30 find_box || fail "no error box"
# xprop shows an empty property as "= " or '= ""', by version.
empty_name() {
  local line
  for property in _NET_WM_NAME WM_NAME; do
    line=$(xprop -id "$box" "$property")
    [[ $line =~ ^$property\([A-Z_0-9]*\)\ =\ (\"\")?$ ]] || return 1
  done
}
empty_name || fail "the error box's title bar: $(xprop -id "$box" _NET_WM_NAME WM_NAME)"
focused "$box"
xdotool key ctrl+c
box_caption_empty() {
  [ "$(xclip -o -selection clipboard 2>/dev/null | sed -n 2p)" = "" ] &&
    xclip -o -selection clipboard 2>/dev/null | grep -qx "'' is not a valid floating point value."
}
wait_for 30 box_caption_empty || fail "the box's copy: $(xclip -o -selection clipboard)"
xdotool key Return
wait_for 30 box_closed || fail "Enter did not close the error box"
focused "$window"
click "${Button2[@]}"
expect_exit 0
echo "Empty title: the error box's title bar and its copied caption are empty"

# ---- 3. Under a window manager --------------------------------------------
if ! command -v openbox >/dev/null; then
  echo "openbox is not installed: the window manager's part is left out"
  exit 0
fi
openbox --sm-disable >"$work/openbox.log" 2>&1 &
started+=($!)
wait_for 60 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
  fail "openbox did not start"

start_program
# The frame's size is known once openbox has framed the window; the window
# then fits its client area into the outer size.
outer_is() {
  local extents
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.* = //p')
  [ -n "$extents" ] || return 1
  IFS=', ' read -r left right top bottom <<<"$extents"
  client_geometry
  [ "$((X - left)),$((Y - top)) $((WIDTH + left + right))x$((HEIGHT + top + bottom))" = "$1" ]
}
wait_for 30 outer_is "186,132 555x378" ||
  fail "outer frame at $((X - left)),$((Y - top)) $((WIDTH + left + right))x$((HEIGHT + top + bottom))"
echo "Under openbox: outer frame 555x378 at 186,132, client ${WIDTH}x$HEIGHT"

wait_for 30 has_focus "$window" || xdotool windowactivate "$window"
focused "$window"
xdotool key alt+F4
expect_exit 0
echo "Alt+F4: exit code 0"
