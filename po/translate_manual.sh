#!/usr/bin/env bash
# translate_manual.sh LOCALE_DIR LANG MANUAL OUT: the manual page with its NAME line in
# LANG, from that language's compiled catalog under LOCALE_DIR (the rest stays English).
set -euo pipefail
locale_dir=$1 language=$2 manual=$3 out=$4
english=$(sed -n 's/^vellara-chess \\- //p' "$manual")
[[ -n $english ]] || { echo "translate_manual.sh: no NAME line in $manual" >&2; exit 1; }
translated=$(TEXTDOMAINDIR=$locale_dir LANGUAGE=$language LC_ALL=C.UTF-8 \
  gettext -d vellara-chess "$english")
# The translation as roff text: a backslash doubled, a leading dot or quote guarded.
translated=${translated//\\/\\\\}
mkdir -p "$(dirname "$out")"
awk -v line="vellara-chess \\\\- $translated" \
  '/^vellara-chess \\- / && !done { print line; done = 1; next } { print }' "$manual" >"$out.tmp"
mv "$out.tmp" "$out"
