#!/usr/bin/env bash
# The Windows edition in build/windows: cross-compiled with mingw-w64, its
# tests run under wine, the installer and the portable zip built.
#
#   scripts/windows.sh [JOBS]
#
# Installs the "windows" package group first (as root; otherwise it names
# what is missing). Without the cross compiler the whole leg is skipped, and
# says so; without wine the programs, the installer and the zip are built and
# the tests are skipped, and it says so. Under CI=true each of these is a
# failure (scripts/leg.sh). One persistent wineserver serves the tests; it
# is stopped at the end, with the servers of the prefixes that some tests
# keep of their own.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-4}
leg=scripts/leg.sh

if ! scripts/install-deps.sh windows; then
  if [ "${CI:-}" = true ]; then
    $leg skip windows "packages of the Windows build are missing (above)"
  fi
  echo "windows: some packages of the Windows build are missing (see above); going on with what is there."
fi
if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  $leg skip windows "x86_64-w64-mingw32-g++-posix is not installed (g++-mingw-w64-x86-64; as root: scripts/install-deps.sh windows)"
  exit 0
fi

testing=ON
if ! command -v wine >/dev/null || ! command -v wineserver >/dev/null; then
  echo "windows: wine is not installed (wine, wine64; as root: scripts/install-deps.sh windows):" \
       "building the programs, the installer and the zip only."
  testing=OFF
fi

cmake --preset windows -DBUILD_TESTING=$testing >/dev/null
# Every wine prefix of the build has its server stopped at the end; each
# stop waits until that server has ended.
stop_servers() {
  find "$PWD/build/windows" -maxdepth 5 -name .section-calc-ready -printf '%h\n' 2>/dev/null |
    while read -r prefix; do WINEPREFIX=$prefix scripts/wine-run.sh --stop; done
}
if [ "$testing" = ON ]; then
  build/windows/wine-run --start
  trap stop_servers EXIT
fi
$leg build windows windows "$jobs"
ls build/windows/section-calc-*-setup.exe build/windows/section-calc-*-win64.zip 2>/dev/null || true
if [ "$testing" = ON ]; then
  $leg test windows windows "$jobs"
else
  $leg skip windows "wine is not installed: the tests of the Windows build did not run"
fi
