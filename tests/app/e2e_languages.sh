#!/usr/bin/env bash
# e2e_languages.sh BIN_DIR POINTS SCREENS LANG...: the program in each language
# (LANGUAGE=LANG, the system's locale C.UTF-8, as on a machine without that locale): the
# launcher, the title's menu, the options, both pages of help, the credits, a game with a
# move typed, the "Moves" window, the promotion chooser, the end-of-game window and the quit
# question, each a screenshot lang_LANG_NN_*.png. It runs the test build
# (vellara-chess-e2e), whose keys P and M set up a promotion and a mate in one. The texts'
# fit in their boxes is measured by the content tests in every language; this shows them.
set -uo pipefail
BIN=$1 POINTS=$2 SCREENS=$3
shift 3
source "$(dirname "$0")/e2e_lib.sh"
mkdir -p "$SCREENS"
export LANG=C.UTF-8 LC_ALL= LC_MESSAGES=

for language in "$@"; do
  export LANGUAGE=$language
  p=lang_${language}
  start_program "$BIN/vellara-chess-e2e" "$BIN"
  wait_launcher 20
  hover 300 225
  shot "${p}_01_launcher"
  key Return
  wait_window 1024 768 20
  if content_has_images "$BIN"; then
    wait_until 20 drawn "${p}_02_title" || fail "$language: the title screen was not drawn"
  fi
  hover_at menu 1
  shot "${p}_03_menu"
  click_at menu 3
  sleep 0.4
  hover_at options 2
  shot "${p}_04_options"
  click_at options 10
  sleep 0.3
  click_at menu 2
  sleep 0.4
  shot "${p}_05_help_toolbar"
  key Right
  sleep 0.3
  shot "${p}_06_help_keys"
  click_at back
  sleep 0.3
  click_at menu 4
  sleep 1.2
  shot "${p}_07_credits"
  key Escape
  sleep 0.3
  click_at menu 1
  sleep 1
  click_at square e2
  sleep 0.3
  xdotool type "d4"
  sleep 0.2
  shot "${p}_08_game"
  key Escape
  click_at toolbar 10
  sleep 0.4
  shot "${p}_09_moves"
  key Escape
  key P
  click_at square g7
  sleep 0.3
  click_at square g8
  sleep 1.5
  hover_at promotion 5
  shot "${p}_10_promotion"
  click_at promotion 5
  sleep 1
  key M
  click_at square a1
  sleep 0.3
  click_at square a8
  sleep 2.5
  shot "${p}_11_end_of_game"
  key Escape
  sleep 0.3
  key Escape
  sleep 0.3
  key Escape
  sleep 0.3
  shot "${p}_12_quit"
  stop_program
done
log "PASS"
