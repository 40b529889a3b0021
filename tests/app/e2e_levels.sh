#!/usr/bin/env bash
# e2e_levels.sh BIN_DIR POINTS SCREENS: the ladder in the shipped program. "Difficulty" is
# clicked once to the lowest level and a pawn moved: the computer replies after its moment
# of thinking. Then all the way up to the highest level, a new game and a pawn moved: the
# computer replies by its ceiling of 4 s. Screenshots of each step go into SCREENS.
set -uo pipefail
BIN=$1 POINTS=$2 SCREENS=$3
source "$(dirname "$0")/e2e_lib.sh"
mkdir -p "$SCREENS"
pixels=false
content_has_images "$BIN" && pixels=true
trap stop_program EXIT

options_row() { click_at options "$1"; sleep 0.3; }
# From the title: the options, N clicks on "Difficulty", back to the menu, "play game".
choose_level_and_play() {
  click_at menu 3
  sleep 0.5
  for ((i = 0; i < $1; i++)); do options_row 2; done
  shot "$2_options"
  options_row 10
  click_at menu 1
  key 0  # "play game" returns to a game in progress: a new one at once
  sleep 1
}
# The player's e2-e4, then the computer's reply seen on the screen within $2 seconds.
TAG=
replied() {
  "$screen" shot "$SCREENS/${TAG}_replied.png" "$WX" "$WY" "$WW" "$WH" &&
    "$screen" differ "$SCREENS/${TAG}_game.png" "$SCREENS/${TAG}_replied.png" \
      $((ax - 40)) $((ay - 120)) $((hx - ax + 80)) $((hy - ay + 140))
}
move_and_see_reply() {
  TAG=$1
  shot "$1_game"
  click_at square e2
  sleep 0.5
  click_at square e4
  local moved
  moved=$(now_ms)
  if $pixels; then
    wait_until "$2" replied || fail "$1: the computer did not reply within $2 s"
  else
    sleep "$2"
    shot "$1_replied"
  fi
  log "$1: the computer replied $(($(now_ms) - moved)) ms after the player's click"
}

read -r ax ay < <("$POINTS" square a8)
read -r hx hy < <("$POINTS" square h7)

start_program "$BIN/vellara-chess" "$BIN"
wait_launcher 20
click 300 225
wait_window 1024 768 20
if $pixels; then
  wait_until 20 drawn 01_title || fail "the title screen was not drawn"
else
  sleep 1
fi

# The lowest level: thinking done at once, the answer after a second and its slide.
choose_level_and_play 1 02_lowest
move_and_see_reply 03_lowest 8
# The highest: eight clicks more, a new game from the menu.
key Escape
sleep 0.5
levels=$(grep -c '^    {"' "$(dirname "$0")/../../src/engine/ladder.h")
choose_level_and_play $((levels - 1)) 04_highest
move_and_see_reply 05_highest 12
alive || fail "the program ended during the games"
log "passed"
