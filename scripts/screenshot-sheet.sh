#!/usr/bin/env bash
# Takes the screenshots of the sheet window for the README: the program
# started with --sheet under Xvfb (framed by openbox when it is installed),
# the two-cell box girder of docs/screenshot.png typed into the calculator
# window and run, and the sheet window captured once J has come.
#
# Usage: scripts/screenshot-sheet.sh qt|windows [path/to/program [output.png]]
#   qt       build/dev/ui/section-calc            -> docs/screenshot-sheet.png
#   windows  build/windows/ui-win/section-calc.exe -> docs/screenshot-sheet-windows.png
#            under wine, in the prefix of the Windows build's end-to-end test
# Needs Xvfb, xdotool, xclip, xwininfo, and `import` from imagemagick; wine
# for the Windows edition.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
edition=${1:?usage: screenshot-sheet.sh qt|windows [program [output.png]]}
case "$edition" in
  qt) program=$(realpath "${2:-$root/build/dev/ui/section-calc}")
      output=$(realpath -m "${3:-$root/docs/screenshot-sheet.png}") ;;
  windows) program=$(realpath "${2:-$root/build/windows/ui-win/section-calc.exe}")
           output=$(realpath -m "${3:-$root/docs/screenshot-sheet-windows.png}")
           export WINEPREFIX=${WINEPREFIX:-$root/build/windows/ui-win/tests/wineprefix-x11}
           extra_cleanup() { wineserver -k 2>/dev/null || true; } ;;
  *) echo "screenshot-sheet.sh: qt or windows, not '$edition'" >&2; exit 2 ;;
esac
[ -f "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }

source "$root/scripts/x-server.sh"
start_x_server 1280x900x24 || { echo "$x_error" >&2; exit 1; }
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

if [ "$edition" = windows ]; then
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  "$root/scripts/wine-run.sh" --start >/dev/null 2>&1 </dev/null
  "$root/scripts/wine-run.sh" "$program" --sheet >/dev/null 2>&1 </dev/null &
else
  "$program" --sheet >/dev/null 2>&1 &
fi
started+=($!)
find_window() {
  window=$(xdotool search --all --onlyvisible --name "^$1\$" | head -n 1)
  [ -n "$window" ]
}
wait_or_exit 60 find_window '截面几何性质计算'
main=$window
wait_or_exit 60 find_window 'The section to scale, and its whole property sheet'
sheet=$window

# The rectangular, T or box member, then the girder (scripts/x-server.sh);
# the calculator window's own picture goes nowhere.
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool mousemove --window "$main" 40 24 click 1
girder_screenshot "$main" "$framed" "$work/main.png" >/dev/null
# J takes a moment on its thread.
sleep 3
capture_window "$sheet" "$framed" "$output"
