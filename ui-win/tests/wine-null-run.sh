#!/usr/bin/env bash
# Runs a Windows program under wine with the null display driver, in the
# prefix $WINEPREFIX, which it makes on first use: the prefix of wine-run.sh
# (fonts included) with Graphics=null. No X server is needed, and none is
# touched.
#   wine-null-run.sh path/to/wine-run.sh PROGRAM [ARG...]
set -euo pipefail
wine_run=$1
shift
: "${WINEPREFIX:?wine-null-run.sh: WINEPREFIX names no prefix}"
unset DISPLAY WAYLAND_DISPLAY
export WINEDEBUG=${WINEDEBUG:--all}

marker=$WINEPREFIX/.section-calc-null
if [ ! -e "$marker" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 8>"$WINEPREFIX.null-lock"
  flock 8
  if [ ! -e "$marker" ]; then
    "$wine_run" --start >/dev/null 2>&1 </dev/null
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
    # The desktop takes its driver when it starts: the server of this
    # prefix starts anew with the setting (wine-run.sh starts it).
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    touch "$marker"
  fi
  flock -u 8
  exec 8>&-
fi
exec "$wine_run" "$@"
