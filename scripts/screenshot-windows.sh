#!/usr/bin/env bash
# Takes the screenshot of the Windows edition for the README: section-calc.exe
# under wine in Xvfb (framed by openbox when it is installed), the two-cell
# box girder of docs/screenshot.png typed in and run, the window captured
# into docs/screenshot-windows.png.
#
# Usage: scripts/screenshot-windows.sh [path/to/section-calc.exe [output.png]]
# Runs in the wine prefix $WINEPREFIX, by default the one of the Windows
# build's end-to-end test (made on first use; its server is stopped at the
# end). Needs Xvfb, xdotool, xclip, xwininfo, wine, and `import` from
# imagemagick.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/windows/ui-win/section-calc.exe}")
output=$(realpath -m "${2:-$root/docs/screenshot-windows.png}")
[ -f "$program" ] || { echo "no program at $program: build it first (make windows)" >&2; exit 1; }
export WINEPREFIX=${WINEPREFIX:-$root/build/windows/ui-win/tests/wineprefix-x11}

extra_cleanup() { wineserver -k 2>/dev/null || true; }
source "$root/scripts/x-server.sh"
start_x_server 800x600x24 || { echo "$x_error" >&2; exit 1; }

framed=false
if command -v openbox >/dev/null; then
  openbox --sm-disable >/dev/null 2>&1 &
  started+=($!)
  wait_or_exit 60 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
  framed=true
fi

# A server of the prefix from an earlier run knows another display.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
"$root/scripts/wine-run.sh" --start >/dev/null 2>&1 </dev/null

"$root/scripts/wine-run.sh" "$program" >/dev/null 2>&1 </dev/null &
started+=($!)
find_window() {
  window=$(xdotool search --all --onlyvisible --name '^截面几何性质计算$' | head -n 1)
  [ -n "$window" ]
}
wait_or_exit 60 find_window

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# The rectangular, T or box member; then BS, HS, B11, B2, HF, BX, HX in
# their tab order: a 12 m top slab 0.25 m thick, two outer webs of 0.45 m
# and one inner web of 0.45 m, 1.6 m high, a 7 m bottom slab 0.22 m thick.
click 40 24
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
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.* = //p')
  if [ -n "$extents" ]; then
    IFS=', ' read -r left right top bottom <<<"$extents"
    x=$((x - left)) y=$((y - top)) width=$((width + left + right)) height=$((height + top + bottom))
  fi
fi
crop="${width}x$height+$x+$y"
mkdir -p "$(dirname "$output")"
import -window root -crop "$crop" +repage -strip "$output"
echo "$output: $crop"
