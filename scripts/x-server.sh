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
#              Xvfb with one screen of SCREEN (800x600x24), its log in
#              $work/xvfb.log; exports DISPLAY and XAUTHORITY (a cookie of its
#              own) once this very server answers on its display. On failure
#              1, the reason in x_error.
#   running PID
#              the process has not ended (a zombie counts as ended)
#   stop_started PID
#              kills one of the started processes, waits for it, forgets it
#   capture_window WINDOW FRAMED OUTPUT
#              captures the window (with its frame when FRAMED is true)
#              into OUTPUT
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

# Xvfb -displayfd hands out the lowest free display, so servers that start
# together (parallel tests, other users of the machine) meet on the same low
# numbers, and one that is just ending removes its socket and lock behind a
# new one. So every server here takes a display number of its own, drawn from
# 1000 to 30999 (xvfb-run -a counts down from 99), and -displayfd only says
# when it is ready. A display counts as this server's when the server is
# alive, a client with its cookie gets in and a client without one is
# refused (another server has no access control or another cookie); else the
# server is stopped and a fresh display tried, five times. -noreset: the
# server does not reset itself whenever its last client leaves, which a
# program that connects just then would meet.
start_x_server() {
  local screen=$1 try pid cookie number
  export XAUTHORITY=$work/xauthority
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  # The server takes every cookie of its file, whatever display it names.
  touch "$work/xvfb.auth"
  xauth -q -f "$work/xvfb.auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie"
  for try in 1 2 3 4 5; do
    number=$((1000 + RANDOM % 30000))
    : >"$work/display"
    Xvfb ":$number" -displayfd 3 -auth "$work/xvfb.auth" -noreset -screen 0 "$screen" \
         -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pid=$!
    started+=("$pid")
    if ! wait_for 60 x_server_reported "$pid"; then
      x_error="Xvfb on :$number was not ready in 60 s: $(cat "$work/xvfb.log")"
    elif ! running "$pid"; then
      x_error="Xvfb on :$number ended at start: $(cat "$work/xvfb.log")"
    else
      export DISPLAY=":$number"
      rm -f "$XAUTHORITY" && touch "$XAUTHORITY"
      xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie"
      if wait_for 30 xwininfo -root && ! XAUTHORITY=/dev/null xwininfo -root >/dev/null 2>&1 &&
         running "$pid"; then
        return 0
      fi
      x_error="$DISPLAY is not this Xvfb's (no connection with its cookie, or one without): $(cat "$work/xvfb.log")"
    fi
    stop_started "$pid"
    echo "start_x_server: $x_error; a fresh display next (try $((try + 1)) of 5)" >&2
  done
  return 1
}

# x_server_reported PID: Xvfb has written its display, or has ended.
x_server_reported() {
  [ -s "$work/display" ] || ! running "$1"
}

# running PID: the process has not ended (an ended child of this shell stays
# a zombie until it is waited for, and kill -0 still reaches it).
running() {
  local state
  state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 1
  [ "$state" != Z ]
}

# stop_started PID: ends a process started here and forgets it.
stop_started() {
  local pid=$1 kept=() p
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  for p in "${started[@]}"; do [ "$p" = "$pid" ] || kept+=("$p"); done
  started=("${kept[@]}")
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
  capture_window "$window" "$framed" "$output"
}

# capture_window WINDOW FRAMED OUTPUT: the window as the screen shows it
# (with its frame when FRAMED is true) into OUTPUT.
capture_window() {
  local window=$1 framed=$2 output=$3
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
