#!/usr/bin/env bash
# The Debian package, built from this build tree and unpacked into a scratch
# root: it holds what a desktop installation needs, its dependencies come from
# dpkg-shlibdeps, the installed batch tool computes the example table exactly
# as the built one does and prints what its manual's examples show, the
# desktop entry and the AppStream metainfo pass their validators, the
# copyright file is machine-readable with LICENSE's text, and the manual
# pages render without a warning.
#
# cpack installs the build tree as it is; like every test, this one expects
# the tree to be built (cpack's "preinstall" step finds nothing to do then).
#
# usage: package_test.sh BUILD_DIR SOURCE_DIR EXPECTED_FILES APP_ID VERSION BUILT_SECTION_PROPS
set -uo pipefail

build_dir=$1 source_dir=$2 expected_files=$3 app_id=$4 version=$5 built_props=$6
# The window's caption, which the menu entry and the metainfo repeat: as the
# window's description declares it, where that is in the tree.
caption='截面几何性质计算'
form=$source_dir/ui/form1.ui
if [ -f "$form" ]; then
  declared=$(grep -m 1 -A 1 '<property name="windowTitle">' "$form" | sed -n 's/.*<string[^>]*>\(.*\)<\/string>.*/\1/p')
  [ "$declared" = "$caption" ] || { echo "FAIL: ui/form1.ui captions the window '$declared', not $caption" >&2; exit 1; }
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/section-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for tool in cpack dpkg-deb dpkg-shlibdeps file desktop-file-validate appstreamcli groff; do
  command -v "$tool" >/dev/null ||
    { echo "FAIL: $tool is not installed (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

# ---- Build the package ----------------------------------------------------------
if ! cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack could not build the package" >&2
  exit 1
fi
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: cpack made no single .deb" >&2; exit 1; }
deb=${debs[0]}

# ---- The control fields ---------------------------------------------------------------
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = section-calc ] || fail "package name is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "package version '$(field Version)' is not $version"
depends=$(field Depends)
for library in libc6 libstdc++6; do
  [[ $depends == *"$library "* ]] || fail "Depends ($depends) lacks $library: dpkg-shlibdeps did not run"
done

# ---- Unpack into the scratch root --------------------------------------------------
root=$work/root
dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb -x failed" >&2; exit 1; }

while IFS= read -r path; do
  [ -z "$path" ] && continue
  [ -f "$root/usr/$path" ] || fail "the package lacks /usr/$path"
done <"$expected_files"

outside=$(dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v -e '^\./$' -e '^\./usr/' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

for program in "$root"/usr/bin/*; do
  description=$(file -b "$program")
  [[ $description == ELF* ]] || fail "$program is not an ELF executable: $description"
  [[ $description == *", stripped"* ]] || fail "$program is not stripped: $description"
  missing=$(ldd "$program" 2>&1 | grep 'not found' || true)
  [ -z "$missing" ] || fail "$program needs libraries that are not installed: $missing"
done
if [ -f "$root/usr/bin/section-calc" ]; then
  [[ $depends == *libqt6widgets6* ]] || fail "Depends ($depends) lacks libqt6widgets6"
fi

# ---- The documents ----------------------------------------------------------------------
# The README, formulas.md and batch-tool.md are shipped, and in every shipped
# document each image it shows, and each document it links to, is there.
doc=$root/usr/share/doc/section-calc
for shipped in README.md docs/formulas.md docs/batch-tool.md; do
  [ -f "$doc/$shipped" ] || fail "the package lacks /usr/share/doc/section-calc/$shipped"
done
while IFS= read -r -d '' markdown; do
  folder=$(dirname "$markdown")
  grep -o -e '!\[[^]]*\]([^)#]*)' -e '<img src="[^"]*"' -e '\]([^)#:]*\.md[)#]' "$markdown" |
    sed -e 's/^!\[[^]]*\](//' -e 's/^<img src="//' -e 's/^\](//' -e 's/[)"#]$//' | sort -u |
    while IFS= read -r target; do
      [[ $target == *://* ]] && continue
      [ -e "$folder/$target" ] || echo "${markdown#"$doc"/} shows or links to $target, which the package lacks"
    done >>"$work/links.txt"
done < <(find "$doc" -name '*.md' -print0)
[ ! -s "$work/links.txt" ] || fail "$(cat "$work/links.txt")"
images=$(find "$doc/docs" -name '*.svg' 2>/dev/null | wc -l)
[ "$images" -ge 3 ] || fail "only $images SVG figures in the package"

# ---- The installed batch tool on the example table -------------------------------------
example=$root/usr/share/doc/section-calc/examples/sections.csv
[ -f "$example" ] || example=$source_dir/examples/sections.csv
if [ ! -f "$example" ]; then
  fail "no example table: examples/sections.csv is missing"
else
  "$root/usr/bin/section-props" "$example" >"$work/installed.out" 2>"$work/installed.err"
  installed_status=$?
  "$built_props" "$example" >"$work/built.out" 2>"$work/built.err"
  built_status=$?
  [ "$installed_status" -eq 0 ] || fail "installed section-props exits with $installed_status"
  [ "$installed_status" -eq "$built_status" ] ||
    fail "installed section-props exits with $installed_status, the built one with $built_status"
  cmp -s "$work/installed.out" "$work/built.out" ||
    fail "installed and built section-props write different tables: $(diff "$work/built.out" "$work/installed.out" | head -5)"
  cmp -s "$work/installed.err" "$work/built.err" || fail "installed and built section-props write different messages"
  header=$(head -n 1 "$work/installed.out" | tr -d '\r')
  [[ $header == *,A,II,IT,error ]] || fail "the output's header '$header' does not end in A,II,IT,error"
  rows=$(($(wc -l <"$work/installed.out") - 1))
  [ "$rows" -gt 0 ] || fail "the example table gave no rows"
fi

# ---- The desktop entry ---------------------------------------------------------------------
desktop=$root/usr/share/applications/$app_id.desktop
if [ -f "$desktop" ]; then
  report=$(desktop-file-validate "$desktop" 2>&1)
  [ $? -eq 0 ] && [ -z "$report" ] || fail "desktop-file-validate: $report"
  key() { sed -n "s/^$1=//p" "$desktop"; }
  [ "$(key Name)" = "$caption" ] || fail "the desktop entry's Name '$(key Name)' is not the caption $caption"
  [ "$(key Exec)" = section-calc ] || fail "Exec is '$(key Exec)'"
  [ "$(key Icon)" = section-calc ] || fail "Icon is '$(key Icon)'"
  if grep -qx 'bin/section-calc' "$expected_files"; then
    [ -x "$root/usr/bin/$(key Exec)" ] || fail "the desktop entry starts $(key Exec), which the package lacks"
  fi
  if grep -q icons/hicolor "$expected_files"; then
    ls "$root"/usr/share/icons/hicolor/*/apps/"$(key Icon)".* >/dev/null 2>&1 ||
      fail "no hicolor icon named $(key Icon)"
  fi
fi

# ---- The AppStream metainfo ------------------------------------------------------------------
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
if [ -f "$metainfo" ]; then
  report=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1) ||
    fail "appstreamcli validate: $report"
  report=$(appstreamcli validate-tree --no-net --strict "$root" 2>&1) ||
    fail "appstreamcli validate-tree: $report"
  grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
  grep -q "<name>$caption</name>" "$metainfo" || fail "the metainfo's name is not the caption $caption"
fi

# ---- The copyright file ----------------------------------------------------------------------
# Machine-readable (DEP-5): a header paragraph naming the format, a Files
# paragraph for everything, and the licence text, which is LICENSE's.
copyright=$root/usr/share/doc/section-calc/copyright
if [ -f "$copyright" ]; then
  [ "$(head -n 1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "the copyright file does not begin with the DEP-5 Format line"
  report=$(awk '
    /^$/ { paragraph++; next }
    /^[ \t]/ { if (!field) print "line " NR ": a continuation outside a field"; next }
    /^[A-Za-z-]+:/ { field = 1; key = $1; seen[paragraph, key]++
                     if (seen[paragraph, key] > 1) print "line " NR ": " key " twice in a paragraph"; next }
    { print "line " NR ": neither a field nor a continuation: " $0 }
  ' "$copyright")
  [ -z "$report" ] || fail "the copyright file is not DEP-5: $report"
  grep -qx 'Files: \*' "$copyright" || fail "the copyright file has no Files: * paragraph"
  grep -qx 'Copyright: [0-9]* The section-calc authors' "$copyright" ||
    fail "the copyright file does not name The section-calc authors"
  grep -qx 'License: Expat' "$copyright" || fail "the copyright file does not name the Expat (MIT) licence"
  # The licence text: the paragraph after "License: Expat" with nothing
  # after its name, its leading blank and the "." of empty lines taken off.
  licence_text=$(awk '/^License: Expat$/ && !body { getline; if ($0 ~ /^ /) body = 1 }
                      body && /^ / { line = substr($0, 2); if (line == ".") line = ""; print line; next }
                      body { exit }' "$copyright")
  [ "$licence_text" = "$(sed -n '5,$p' "$source_dir/LICENSE")" ] ||
    fail "the copyright file's licence text is not LICENSE's"
  grep -q 'fonts-wqy-microhei' "$copyright" || fail "the copyright file does not name the recommended font's package"
fi

# ---- The manual pages ------------------------------------------------------------------------------
for page in "$root"/usr/share/man/man1/*.1.gz; do
  [ -f "$page" ] || continue
  for device in utf8 ascii; do
    report=$(zcat "$page" | groff -man -ww -z -T"$device" 2>&1)
    [ -z "$report" ] || fail "$(basename "$page") on $device: $report"
  done
done

# ---- The version, the project's everywhere ----------------------------------------------------
[ "$("$root/usr/bin/section-props" --version)" = "section-props $version" ] ||
  fail "the installed section-props --version prints '$("$root/usr/bin/section-props" --version)'"
# Every version a manual page names (its title line, the --version lines).
for page in "$root"/usr/share/man/man1/*.1.gz; do
  [ -f "$page" ] || continue
  versions=$(zcat "$page" | grep -o '[0-9]\+\.[0-9]\+\.[0-9]\+' | sort -u | tr '\n' ' ')
  [ "$versions" = "$version " ] || fail "$(basename "$page") names the versions $versions, not $version alone"
done

# ---- The manual's examples, run with the installed tool ---------------------------------------
# In the rendered EXAMPLES section a line "$ command" is followed by what the
# command prints, up to a blank line; "$ cat FILE" gives the content of FILE.
manual=$root/usr/share/man/man1/section-props.1.gz
if [ -f "$manual" ]; then
  mkdir "$work/examples"
  command="" expected="" ran=0
  run_example() {
    if [[ $command == "cat "* ]]; then
      printf '%s' "$expected" >"$work/examples/${command#cat }"
      return
    fi
    actual=$(cd "$work/examples" && PATH="$root/usr/bin:$PATH" bash -c "$command" 2>&1 | tr -d '\r')
    [ "$actual" = "${expected%$'\n'}" ] ||
      fail "the manual's example '$command' prints"$'\n'"$actual"$'\n'"instead of"$'\n'"$expected"
    ran=$((ran + 1))
  }
  while IFS= read -r line; do
    line=${line#"${line%%[! ]*}"}
    if [[ $line == '$ '* ]]; then
      [ -n "$command" ] && run_example
      command=${line#'$ '} expected=""
    elif [ -n "$command" ] && [ -n "$line" ]; then
      expected+=$line$'\n'
    elif [ -n "$command" ]; then
      run_example
      command=""
    fi
  done < <(zcat "$manual" | groff -man -Tutf8 -P-cbou 2>/dev/null | sed -n '/^EXAMPLES/,/^[A-Z]/p')
  [ -n "$command" ] && run_example
  [ "$ran" -ge 2 ] || fail "only $ran of the manual's examples ran"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) of $(basename "$deb") failed" >&2
  exit 1
fi
echo "$(basename "$deb"): $(dpkg-deb --contents "$deb" | grep -vc '/$') files; Depends: $depends"
