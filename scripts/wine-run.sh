#!/usr/bin/env bash
# Runs a Windows program under wine in the prefix $WINEPREFIX, the way the
# tests of the Windows build need it:
#   wine-run.sh PROGRAM [ARG...]   run it; its exit status is the program's
#   wine-run.sh --start            make the prefix if needed, start a server
#                                  that stays until --stop
#   wine-run.sh --stop             stop the prefix's server
# The prefix is made once (wineboot, and font substitutes that carry the
# Chinese captions). A persistent wineserver keeps each start at a few
# hundredths of a second instead of most of one, and keeps wine's
# background services from holding the output pipe of every test (below).
# A run without --start starts one that stays 60 s after its last program.
set -euo pipefail

: "${WINEPREFIX:?wine-run.sh: WINEPREFIX names no prefix}"
# Wine takes only an absolute path (wineserver -k refuses a relative one).
WINEPREFIX=$(realpath -m -- "$WINEPREFIX")
export WINEPREFIX
export WINEDEBUG=${WINEDEBUG:--all}
# Wine reads the command line and the names of files in the character set
# of the Unix locale: a UTF-8 one, so that a name or an argument beyond
# ASCII arrives as it is also when the caller's locale is C, as in many a CI
# job. (A caller's UTF-8 locale stays.)
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
  export LC_ALL=C.UTF-8
fi
# No "install Mono/Gecko?" dialogs, no menu entries of the prefix's own.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}

for tool in wine wineserver; do
  if ! command -v "$tool" >/dev/null; then
    echo "wine-run.sh: $tool is not installed (scripts/install-deps.sh windows)" >&2
    exit 127
  fi
done

ready=$WINEPREFIX/.section-calc-ready
last_run=$WINEPREFIX.last-run

# Makes the prefix when it is not there, and starts the server when none
# runs (persistence $1: -p for ever, -pN for N seconds after the last
# program), warmed up by a first program whose output goes nowhere: wine's
# background services start with the first program and inherit its output,
# and holding a test's output open they would keep its runner waiting. They
# stay as long as the server, except at the end of its persistence, when
# they go first: a program started at that moment starts them anew on its
# own output. Hence --start, whose server does not end by itself; without
# it, a run that comes 50 s or more after the last one warms the server up
# again first, which gives it a new term (or, were it just ending, starts
# the next one). One caller at a time: tests that start together wait for
# the first.
prepare() {
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [ ! -e "$ready" ]; then
    wineboot --init </dev/null >/dev/null 2>&1
    local key='HKCU\Software\Wine\Fonts\Replacements'
    for font in SimSun 'Microsoft YaHei' 'MS Shell Dlg' 'MS Shell Dlg 2'; do
      wine reg add "$key" /v "$font" /d 'WenQuanYi Micro Hei' /f </dev/null >/dev/null 2>&1
    done
    wineserver -w
    touch "$ready"
  fi
  # Exit status 0: started now; 2: one runs already.
  local started=0 idle=0
  wineserver "$1" 2>/dev/null && started=1
  [ -e "$last_run" ] && idle=$(( $(date +%s) - $(stat -c %Y "$last_run") ))
  if [ "$started" = 1 ] || [ ! -e "$last_run" ] || [ "$idle" -ge 50 ]; then
    wine cmd /c exit </dev/null >/dev/null 2>&1 || true
    wineserver "$1" 2>/dev/null && wine cmd /c exit </dev/null >/dev/null 2>&1
  fi
  touch "$last_run"
  flock -u 9
  exec 9>&-
}

case "${1:-}" in
  --start)
    # A server already there may be one that ends by itself.
    [ -d "$WINEPREFIX" ] && { wineserver -k 2>/dev/null || true; }
    prepare -p
    ;;
  --stop)
    # Its server, if one runs, ended and waited for (-k says "no server" and
    # fails when none runs).
    if [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null; then
      wineserver -w
    fi
    ;;
  "")
    echo "usage: wine-run.sh PROGRAM [ARG...] | --start | --stop" >&2
    exit 2
    ;;
  *)
    prepare -p60
    exec wine "$@"
    ;;
esac
