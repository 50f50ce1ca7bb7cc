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
