#!/usr/bin/env bash
# The programs that the installer and the zip carry import only DLLs that
# every 64-bit Windows has: no libstdc++, libgcc or winpthread DLL, which a
# build without static linking would need beside them.
#
#   imports_test.sh OBJDUMP PROGRAM...
set -u
objdump=$1
shift
if ! command -v "$objdump" >/dev/null; then
  echo "SKIP: $objdump is not installed (binutils-mingw-w64-x86-64)"
  exit 77
fi
# The system's DLLs the programs may use.
system='^(KERNEL32|USER32|GDI32|COMCTL32|COMDLG32|IMM32|SHELL32|ADVAPI32|OLE32|UxTheme|msvcrt)\.dll$'
failed=0
for program in "$@"; do
  dlls=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
  others=$(grep -viE "$system" <<<"$dlls")
  if [ -z "$dlls" ]; then
    echo "FAIL $(basename "$program"): no imports found"
    failed=1
  elif [ -n "$others" ]; then
    echo "FAIL $(basename "$program") imports DLLs that Windows does not have:" $others
    failed=1
  else
    echo "ok   $(basename "$program") imports only" $dlls
  fi
done
exit "$failed"
