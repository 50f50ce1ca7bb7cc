#!/usr/bin/env bash
# The Windows installer and the portable zip, under wine:
#   - setup.exe /S installs every staged file into Program Files\section-calc,
#     the Start-menu entry 截面几何性质计算 for section-calc.exe and the entry
#     in the list of installed programs; the installed section-props.exe
#     computes the installed example table;
#   - uninstall.exe /S removes all of it again (it goes on from a copy of
#     itself in a temporary folder after it has returned, so the test waits);
#   - the zip holds the same files in one folder, and its section-props.exe
#     runs from there.
#
#   installer_test.sh WINE_RUN WINEPREFIX SETUP ZIP STAGED_LIST VERSION CASES_DIR
#
# CASES_DIR holds the batch tool's expected outputs (rings-exact.out,
# sections.out). Exit status 77 (skipped) when wine or the installer is
# missing.
set -u
wine_run=$1
prefix=$2
setup=$3
zip=$4
staged_list=$5
version=$6
cases=$7

if ! command -v wine >/dev/null; then
  echo "SKIP: wine is not installed (scripts/install-deps.sh windows)"
  exit 77
fi
if [ ! -f "$setup" ]; then
  echo "SKIP: no installer at $setup: makensis is not installed (scripts/install-deps.sh windows)"
  exit 77
fi

failed=0
fail() { echo "FAIL $*"; failed=1; }
ok() { echo "ok   $*"; }

# Make sure the prefix exists (its first use makes it).
"$wine_run" cmd /c exit

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\section-calc'
folder="$prefix/drive_c/Program Files/section-calc"
shortcut="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/截面几何性质计算.lnk"
sheet_shortcut="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/截面几何性质计算 - section and property sheet.lnk"
mapfile -t files <"$staged_list"

registered() { "$wine_run" reg query "$key" >/dev/null 2>&1; }
# Waits until the uninstaller has removed the folder, the shortcut and the
# registry entry, at most 30 seconds.
wait_for_removal() {
  for _ in $(seq 1 60); do
    if [ ! -e "$folder" ] && [ ! -e "$shortcut" ] && [ ! -e "$sheet_shortcut" ] && ! registered; then return 0; fi
    sleep 0.5
  done
  return 1
}

# A leftover of an earlier run goes first.
if [ -e "$folder/uninstall.exe" ]; then
  "$wine_run" "C:\\Program Files\\section-calc\\uninstall.exe" /S
  wait_for_removal || true
fi

# ---- Install -----------------------------------------------------------------
"$wine_run" "$setup" /S
status=$?
[ "$status" -eq 0 ] && ok "setup /S exits with 0" || fail "setup /S exits with $status"
missing=0
for f in "${files[@]}" uninstall.exe; do
  [ -f "$folder/$f" ] || { fail "not installed: $f"; missing=1; }
done
[ "$missing" -eq 0 ] && ok "installed: ${#files[@]} files and uninstall.exe"
if [ -f "$shortcut" ] && strings -el "$shortcut" | grep -qi 'section-calc\\section-calc.exe'; then
  ok "Start-menu entry 截面几何性质计算 runs section-calc.exe"
else
  fail "no Start-menu entry 截面几何性质计算 for section-calc.exe at $shortcut"
fi
if [ -f "$sheet_shortcut" ] && strings -el "$sheet_shortcut" | grep -q -- '--sheet'; then
  ok "Start-menu entry for the sheet window runs section-calc.exe --sheet"
else
  fail "no Start-menu entry for the sheet window at $sheet_shortcut"
fi
query=$("$wine_run" reg query "$key" 2>/dev/null | tr -d '\r')
if grep -q 'UninstallString.*uninstall.exe' <<<"$query" && grep -q "DisplayVersion.*$version" <<<"$query" &&
   grep -q 'QuietUninstallString.*uninstall.exe" /S' <<<"$query"; then
  ok "listed among the installed programs, version $version"
else
  fail "the uninstall entry $key is missing or incomplete:"
  echo "$query"
fi
if "$wine_run" "C:\\Program Files\\section-calc\\section-props.exe" --exact \
     "C:\\Program Files\\section-calc\\examples\\rings.csv" 2>&1 | cmp -s - "$cases/rings-exact.out"; then
  ok "the installed section-props.exe computes the installed examples\\rings.csv"
else
  fail "the installed section-props.exe does not give $cases/rings-exact.out"
fi

# ---- Uninstall -----------------------------------------------------------------
"$wine_run" "C:\\Program Files\\section-calc\\uninstall.exe" /S
status=$?
[ "$status" -eq 0 ] && ok "uninstall /S exits with 0" || fail "uninstall /S exits with $status"
if wait_for_removal; then
  ok "uninstalled: folder, Start-menu entry and registry entry gone"
else
  [ -e "$folder" ] && fail "left behind: $(cd "$folder" && find . -type f | head -5 | tr '\n' ' ')"
  [ -e "$shortcut" ] && fail "left behind: the Start-menu entry"
  registered && fail "left behind: the registry entry $key"
fi

# ---- The portable zip ------------------------------------------------------------
if [ ! -f "$zip" ]; then
  echo "SKIP the zip: none at $zip (zip is not installed)"
else
  root=section-calc-$version-win64
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  python3 -m zipfile -e "$zip" "$work"
  listed=$(cd "$work" && find . -type f | sed 's|^\./||' | sort)
  wanted=$(printf "$root/%s\n" "${files[@]}" | sort)
  if [ "$listed" = "$wanted" ]; then
    ok "the zip holds the ${#files[@]} files in $root/"
  else
    fail "the zip's files differ (wanted <, zip >):"
    diff <(echo "$wanted") <(echo "$listed")
  fi
  if (cd "$work/$root/examples" && "$wine_run" ../section-props.exe sections.csv 2>&1) |
       cmp -s - "$cases/sections.out"; then
    ok "the zip's section-props.exe runs from its folder"
  else
    fail "the zip's section-props.exe does not give $cases/sections.out"
  fi
fi

exit "$failed"
