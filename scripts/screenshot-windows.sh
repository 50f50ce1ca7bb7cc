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

# The rectangular, T or box member, then the girder (scripts/x-server.sh).
xdotool mousemove --window "$window" 40 24 click 1
girder_screenshot "$window" "$framed" "$output"
