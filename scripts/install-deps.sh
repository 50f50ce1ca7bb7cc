#!/usr/bin/env bash
# Installs the Debian packages that a part of the work needs, by group:
#   run      building and starting the window and the batch tool
#   test     the test suite of the native build (tools, X server, fuzzing, ...)
#   windows  the Windows edition: cross compiler, wine, installer
#   web      the browser edition: emscripten, node, chromium
#   aarch64  the cross build for 64-bit ARM, run under qemu
#   python   the Python module section_props, its wheel and its tests (pytest, Dask)
# With no group it installs "run". As root it installs what is missing
# (apt-get update first); otherwise it prints the one command that would,
# and fails.
set -euo pipefail

declare -A groups=(
  [run]="cmake g++ make pkg-config libeigen3-dev qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libxcb1-dev fonts-wqy-microhei xvfb xauth"
  [test]="libgtest-dev libgmock-dev libbenchmark-dev python3 locales
          xdotool xclip x11-utils openbox imagemagick
          clang-14 libclang-rt-14-dev valgrind time
          desktop-file-utils appstream dpkg-dev file groff-base"
  [windows]="g++-mingw-w64-x86-64 wine64 wine fonts-wine nsis zip googletest"
  [web]="emscripten chromium python3-fonttools googletest"
  [aarch64]="g++-aarch64-linux-gnu qemu-user googletest python3 locales"
  [python]="python3 python3-dev pybind11-dev python3-venv python3-pip python3-numpy python3-pandas
            python3-pytest python3-dask python3-distributed"
)

wanted=()
for group in "${@:-run}"; do
  if [ -z "${groups[$group]+set}" ]; then
    echo "install-deps.sh: unknown group '$group' (run, test, windows, web, aarch64, python)" >&2
    exit 2
  fi
  # The native build is part of every group.
  [ "$group" = run ] || wanted+=(${groups[run]})
  wanted+=(${groups[$group]})
  # The browser edition's tests run under node and npm. A node from
  # elsewhere (NodeSource's package, say, which conflicts with Debian's npm)
  # is used as it is: Debian's nodejs and npm only come in where the
  # commands are missing.
  if [ "$group" = web ]; then
    command -v node >/dev/null 2>&1 || wanted+=(nodejs)
    command -v npm >/dev/null 2>&1 || wanted+=(npm)
  fi
done

missing=()
for p in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$p")
done
# Keep each name once, in order.
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | awk 'NF && !seen[$0]++')
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # Another apt (an unattended upgrade, a second build) may hold the lock
  # for a while: wait up to ten minutes for it instead of failing at once.
  apt-get -o DPkg::Lock::Timeout=600 update
  apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
else
  echo "Missing Debian packages. Install them with:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
