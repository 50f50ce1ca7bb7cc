#!/usr/bin/env bash
# Installs the Debian packages the build, the window and the tests need.
# As root it installs what is missing (apt-get update first); otherwise it
# prints the one command that would, and fails.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev python3
  fonts-wqy-microhei locales
  xvfb xauth xdotool xclip x11-utils openbox imagemagick
  clang-14 libclang-rt-14-dev valgrind time
  desktop-file-utils appstream dpkg-dev file groff-base
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
else
  echo "Missing Debian packages. Install them with:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
