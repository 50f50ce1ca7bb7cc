#!/usr/bin/env bash
# Builds the Debian package (make package): a release build of its own in
# build/package, without the tests, wrapped by cpack into
# build/package/section-calc_<version>_<arch>.deb, whose dependencies
# dpkg-shlibdeps has found.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build/package
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$dir" -j "${JOBS:-$(nproc)}"
rm -f "$dir"/section-calc_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)

debs=("$dir"/section-calc_*.deb)
deb=${debs[-1]}
dpkg-deb --field "$deb" Package Version Architecture Depends Recommends
echo
echo "Built $deb"
echo "Install it with:  sudo apt install ./$deb"
