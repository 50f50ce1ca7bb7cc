#!/usr/bin/env bash
# Runs a Windows program under wine with the null display driver, in the
# prefix $WINEPREFIX, which it makes on first use: the prefix of wine-run.sh
# (fonts included) with Graphics=null. No X server is needed, and none is
# touched.
#   wine-null-run.sh path/to/wine-run.sh [--system-fonts] PROGRAM [ARG...]
# --system-fonts: the prefix keeps wine's own font settings, without the
# substitutes of wine-run.sh for the Chinese fonts (as a new prefix has
# them); given each time, it matters when the prefix is made.
set -euo pipefail
wine_run=$1
shift
system_fonts=0
if [ "${1:-}" = --system-fonts ]; then
  system_fonts=1
  shift
fi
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
    if [ "$system_fonts" = 1 ]; then
      wine reg delete 'HKCU\Software\Wine\Fonts\Replacements' /f >/dev/null 2>&1
    fi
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
