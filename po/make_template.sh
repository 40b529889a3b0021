#!/usr/bin/env bash
# make_template.sh VELLARA_TEXTS SOURCE_DIR OUT_POT: the template of the translations: the
# game's own texts (vellara-texts), then the desktop entry's and the AppStream metadata's
# (xgettext), in that order, each text once.
set -euo pipefail
texts=$1 src=$2 out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$texts" "$work/game.pot"
xgettext --language=Desktop --omit-header --output="$work/desktop.pot" \
  "$src/src/app/desktop/vellara-chess.desktop.in"
# xgettext knows the AppStream rules by the file's name.
cp "$src/src/app/desktop/vellara-chess.metainfo.xml" "$work/vellara-chess.metainfo.xml"
xgettext --omit-header --output="$work/metainfo.pot" "$work/vellara-chess.metainfo.xml"
# No file positions: the template stays the same wherever it is made.
msgcat --use-first --no-location --output-file="$out" \
  "$work/game.pot" "$work/desktop.pot" "$work/metainfo.pot"
