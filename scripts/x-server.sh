# A private X server for the scripts that drive a window: the screenshots,
# the start-up probe of the Windows edition and the end-to-end window tests.
# Sourced, under the caller's `set -euo pipefail`; it defines:
#   work       a scratch directory, removed at exit
#   started    the pids of the processes started in the background: each is
#              killed and waited for at exit (append with started+=($!))
#   wait_for SECONDS COMMAND...
#              polls every 0.1 s until the command succeeds; 1 after SECONDS
#   wait_or_exit SECONDS COMMAND...
#              the same, but ends the script with "timed out: COMMAND"
#   start_x_server SCREEN
#              Xvfb with one screen of SCREEN (800x600x24) on a display number
#              it picks itself, its log in $work/xvfb.log; exports DISPLAY
#              once a client connects. On failure 1, the reason in x_error.
#   girder_screenshot WINDOW FRAMED OUTPUT
#              for the README's screenshots: with the rectangular, T or box
#              member chosen in the calculator's WINDOW, types the two-cell
#              box girder into it, runs it, and captures the window (with
#              its frame when FRAMED is true) into OUTPUT
# A script that needs more at exit defines extra_cleanup: it runs after the
# kills and before the waits (a wine script stops its wineserver there).
#
#   source "$root/scripts/x-server.sh"
#   start_x_server 800x600x24 || { echo "$x_error" >&2; exit 1; }

work=$(mktemp -d)
started=()
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  if declare -F extra_cleanup >/dev/null; then extra_cleanup || true; fi
  for pid in "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

wait_or_exit() {
  wait_for "$@" || { echo "timed out: ${*:2}" >&2; exit 1; }
}

start_x_server() {
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  started+=($!)
  wait_for 60 test -s "$work/display" || { x_error="Xvfb did not start: $(cat "$work/xvfb.log")"; return 1; }
  export DISPLAY=":$(head -n 1 "$work/display")"
  wait_for 60 xwininfo -root || { x_error="no connection to $DISPLAY"; return 1; }
}

girder_screenshot() {
  local window=$1 framed=$2 output=$3
  # BS, HS, B11, B2, HF, BX, HX in their tab order: a 12 m top slab 0.25 m
  # thick, two outer webs of 0.45 m and one inner web of 0.45 m, 1.6 m high,
  # a 7 m bottom slab 0.22 m thick.
  for value in 12 0.25 0.9 0.45 1.6 7 0.22; do xdotool key Tab type "$value"; done
  xdotool key Tab Tab Tab Tab Return
  # Wait for the result, read back through the clipboard from edita.
  xdotool mousemove --window "$window" 496 250 click 1
  xdotool key ctrl+a ctrl+c
  wait_or_exit 30 sh -c '[ -n "$(xclip -o -selection clipboard 2>/dev/null)" ]'
  # Leave the focus on Run, the mouse outside, and let the window repaint.
  xdotool mousemove --window "$window" 324 332 click 1
  xdotool mousemove 790 590
  sleep 1

  local geometry x y width height extents left right top bottom crop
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
  if command -v import >/dev/null; then
    import -window root -crop "$crop" +repage -strip "$output"
  else
    xwd -root -silent >"$work/screen.xwd"
    convert "$work/screen.xwd" -crop "$crop" +repage -strip "$output"
  fi
  echo "$output: $crop"
}
