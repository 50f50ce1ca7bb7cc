#!/usr/bin/env bash
# The leg of the Python module (make python-test): its packages, the build
# of the `python` preset (make python: the wheel and the batch tool it is
# held against), the wheel installed into a fresh venv, and its tests
# (python/tests) run with pytest on the installed package. Ends with one line
# "python: N passed, N failed[, N skipped]" (as scripts/leg.sh), appended to
# SECTION_LEGS when that is set. Without its packages (not root) the leg is
# skipped, and says so; under CI=true that, or a skipped test, is a failure.
#
#   scripts/python-tests.sh [PYTEST_ARGS...]      (JOBS from the environment)
set -uo pipefail
cd "$(dirname "$0")/.."
build=build/python
venv=$build/venv

closing() {  # closing PASSED FAILED SKIPPED
  local line="python: $1 passed, $2 failed"
  [ "$3" -eq 0 ] || line+=", $3 skipped"
  echo "$line"
  [ -z "${SECTION_LEGS:-}" ] || echo "$line" >>"$SECTION_LEGS"
}
cannot() {
  echo "python: FAILED: $1"
  closing 0 1 0
  exit 1
}

if ! scripts/install-deps.sh python; then
  scripts/leg.sh skip python "packages of the Python module are missing (above; as root: scripts/install-deps.sh python)"
  exit $?
fi
cmake --preset python >/dev/null || cannot "cmake --preset python failed"
# A build that fails ends the leg with its own closing line.
scripts/leg.sh build python python "${JOBS:-4}" || exit 1

shopt -s nullglob
wheels=("$build"/section_props-*.whl)
[ ${#wheels[@]} -eq 1 ] || cannot "no single wheel section_props-*.whl in $build (make python)"
tool=$PWD/$build/tools/section-props/section-props
[ -x "$tool" ] || cannot "no batch tool $tool (make python)"

# Debian's interpreter, whatever comes first on the PATH; a venv that sees
# Debian's numpy, pandas, pytest and Dask, since the system's own
# site-packages are not for pip (PEP 668).
rm -rf "$venv"
/usr/bin/python3 -m venv --system-site-packages "$venv" || cannot "python3 -m venv failed"
"$venv/bin/python" -m pip install --quiet --no-index --disable-pip-version-check "${wheels[0]}" ||
  cannot "pip install --no-index ${wheels[0]} failed"

log=$(mktemp)
trap 'rm -f "$log"' EXIT
# From the tests' folder, with no cache left in the tree: the package comes
# from the venv, never from python/src.
(cd python/tests && SECTION_PROPS_TOOL=$tool "$PWD/../../$venv/bin/python" -m pytest -p no:cacheprovider -q \
   -W ignore::DeprecationWarning "$@") 2>&1 | tee "$log"
status=${PIPESTATUS[0]}

# pytest's last line: "3 failed, 35 passed, 1 skipped in 3.73s".
summary=$(grep -E '[0-9]+ (passed|failed|errors?|skipped).* in [0-9.]+s' "$log" | tail -n 1)
count() { grep -oE "[0-9]+ $1" <<<"$summary" | head -n 1 | cut -d' ' -f1; }
passed=$(count passed) failed=$(count failed) errors=$(count error) skipped=$(count skipped)
passed=${passed:-0} failed=$((${failed:-0} + ${errors:-0})) skipped=${skipped:-0}
[ -n "$summary" ] || failed=$((failed + 1))
[ "$status" -eq 0 ] || [ "$failed" -gt 0 ] || failed=1
if [ "${CI:-}" = true ] && [ "$skipped" -gt 0 ]; then
  echo "python: under CI=true a test that did not run is a failure (above: skipped)"
  failed=$((failed + skipped))
  skipped=0
fi
closing "$passed" "$failed" "$skipped"
[ "$failed" -eq 0 ]
