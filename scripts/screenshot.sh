#!/usr/bin/env bash
# Takes the screenshot of the window for the README: the program under Xvfb
# (framed by openbox when it is installed), a two-cell box girder typed in
# and run, the window captured into docs/screenshot.png.
#
# Usage: scripts/screenshot.sh [path/to/section-calc [output.png]]
# Needs Xvfb, xdotool, xclip, xwininfo, and `import` from imagemagick (or
# xwd and convert).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/dev/ui/section-calc}")
output=$(realpath -m "${2:-$root/docs/screenshot.png}")
[ -x "$program" ] || { echo "no program at $program: build it first (make build)" >&2; exit 1; }

source "$root/scripts/x-server.sh"
start_x_server 800x600x24 || { echo "$x_error" >&2; exit 1; }

export HOME="$work" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset SESSION_MANAGER WAYLAND_DISPLAY

framed=false
if command -v openbox >/dev/null; then
  openbox --sm-disable >/dev/null 2>&1 &
  started+=($!)
  wait_or_exit 60 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
  framed=true
fi

"$program" >/dev/null 2>&1 &
pid=$!
started+=("$pid")
find_window() {
  window=$(xdotool search --all --onlyvisible --pid "$pid" --name '^截面几何性质计算$' | head -n 1)
  [ -n "$window" ]
}
wait_or_exit 60 find_window

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# The rectangular, T or box member; then BS, HS, B11, B2, HF, BX, HX in
# their tab order: a 12 m top slab 0.25 m thick, two outer webs of 0.45 m
# and one inner web of 0.45 m, 1.6 m high, a 7 m bottom slab 0.22 m thick.
click 40 24
wait_or_exit 30 sh -c "[ \"\$(xdotool getwindowfocus)\" = $window ]"
for value in 12 0.25 0.9 0.45 1.6 7 0.22; do xdotool key Tab type "$value"; done
xdotool key Tab Tab Tab Tab Return
# Wait for the result, read back through the clipboard from edita.
click 496 250
xdotool key ctrl+a ctrl+c
wait_or_exit 30 sh -c '[ -n "$(xclip -o -selection clipboard 2>/dev/null)" ]'
# Leave the focus on Run, the mouse outside, and let the window repaint.
click 324 332
xdotool mousemove 790 590
sleep 1

geometry=$(xwininfo -id "$window")
x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$geometry")
y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$geometry")
width=$(sed -n 's/^ *Width: *//p' <<<"$geometry")
height=$(sed -n 's/^ *Height: *//p' <<<"$geometry")
if $framed; then
  IFS=', ' read -r left right top bottom <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.* = //p')"
  x=$((x - left)) y=$((y - top)) width=$((width + left + right)) height=$((height + top + bottom))
fi
crop="${width}x$height+$x+$y"

mkdir -p "$(dirname "$output")"
if command -v import >/dev/null; then
  import -window root -crop "$crop" +repage -strip "$output"
else
  xwd -root -silent >"$work/screen.xwd"
  convert "$work/screen.xwd" -crop "$crop" +repage -strip "$output"
fi
echo "$output: $crop"
