#!/bin/sh
# Compiles the locales the decimal-separator tests use into folder $1:
# German (","), Pashto (U+066B ARABIC DECIMAL SEPARATOR) and German in
# Latin-1, whose separator bytes are not UTF-8.
set -e
folder=$1
mkdir -p "$folder"
[ -e "$folder/de_DE.ISO-8859-1" ] && exit 0
localedef -i de_DE -f UTF-8 "$folder/de_DE.UTF-8"
localedef -i ps_AF -f UTF-8 "$folder/ps_AF.UTF-8"
localedef -i de_DE -f ISO-8859-1 "$folder/de_DE.ISO-8859-1"
