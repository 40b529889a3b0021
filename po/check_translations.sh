#!/usr/bin/env bash
# check_translations.sh template VELLARA_TEXTS SOURCE_DIR COMMITTED_POT SCRATCH_POT
#   the committed template holds exactly the texts the game's tables, the desktop entry and
#   the AppStream metadata hold now
# check_translations.sh complete LANG_PO TEMPLATE_POT
#   the translation passes msgfmt --check with every text translated, none fuzzy, and has
#   every text of the template
set -euo pipefail
case ${1:-} in
  template)
    "$(dirname "$0")/make_template.sh" "$2" "$3" "$5"
    if ! diff -u "$4" "$5"; then
      echo "po/vellara-chess.pot is not current: make it again with vellara-texts (po/README.md)" >&2
      exit 1
    fi
    ;;
  complete)
    stats=$(LC_ALL=C msgfmt --check --statistics --output-file=/dev/null "$2" 2>&1)
    echo "$stats"
    if [[ $stats == *untranslated* || $stats == *fuzzy* || $stats == *warning* || $stats == *error* ]]; then
      echo "$2 is not complete" >&2
      exit 1
    fi
    msgcmp "$2" "$3"
    ;;
  *)
    echo "usage: check_translations.sh template|complete ..." >&2
    exit 2
    ;;
esac
