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

# The rectangular, T or box member, then the girder (scripts/x-server.sh).
xdotool mousemove --window "$window" 40 24 click 1
wait_or_exit 30 sh -c "[ \"\$(xdotool getwindowfocus)\" = $window ]"
girder_screenshot "$window" "$framed" "$output"
