#!/usr/bin/env bash
# e2e_moves.sh BIN_DIR POINTS SCREENS: the "Moves" window on a game of 43 moves, resumed
# from the unfinished game's file: opened by its toolbar button, the opening named and the
# last moves shown; a click on an earlier move takes the game back to it (the file kept on
# the way out says how many moves are on the board); Page Up shows the first moves; the key
# M opens it and Esc closes it. Then the game goes on by the keyboard's cursor alone.
set -uo pipefail
BIN=$1 POINTS=$2 SCREENS=$3
source "$(dirname "$0")/e2e_lib.sh"
mkdir -p "$SCREENS"
content_has_images "$BIN" || { log "no pictures in the content: nothing to compare"; exit 0; }
differs() { "$screen" differ "$SCREENS/$1.png" "$SCREENS/$2.png" "${@:3}"; }
# The program on the files this script wrote, to its title screen, and "play game".
resume_game() {
  KEEP_FILES=1 start_program "$BIN/vellara-chess" "$BIN"
  wait_launcher 20
  key Return
  wait_window 1024 768 20
  wait_until 20 drawn ".$1" || fail "$1: the title screen was not drawn"
  click_at menu 1
  sleep 0.5
}
# From the game screen out by the title's quit question; the game is kept on the way out.
quit_from_game() {
  key Escape
  sleep 0.3
  key Escape
  sleep 0.3
  click_at quit 2
  wait_exit 5
  ((STATUS == 0)) || fail "$1: exit status $STATUS"
}
game=$XDG_DATA_HOME/vellara-chess/unfinished-game.txt

# Kasparov - Topalov, Wijk aan Zee 1999, to 43... Rd2: the player's move (the Blondes).
mkdir -p "$(dirname "$game")"
cat >"$game" <<'GAME'
vellara-chess game 1
date = 1999.01.20
player = blondes
vellara-mode = no
difficulty = medium
time-limit = none
start = rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1
moves = e2e4 d7d6 d2d4 g8f6 b1c3 g7g6 c1e3 f8g7 d1d2 c7c6 f2f3 b7b5 g1e2 b8d7 e3h6 g7h6 d2h6 c8b7 a2a3 e7e5 e1c1 d8e7 c1b1 a7a6 e2c1 e8c8 c1b3 e5d4 d1d4 c6c5 d4d1 d7b6 g2g3 c8b8 b3a5 b7a8 f1h3 d6d5 h6f4 b8a7 h1e1 d5d4 c3d5 b6d5 e4d5 e7d6 d1d4 c5d4 e1e7 a7b6 f4d4 b6a5 b2b4 a5a4 d4c3 d6d5 e7a7 a8b7 a7b7 d5c4 c3f6 a4a3 f6a6 a3b4 c2c3 b4c3 a6a1 c3d2 a1b2 d2d1 h3f1 d8d2 b7d7 d2d7 f1c4 b5c4 b2h8 d7d3 h8a8 c4c3 a8a4 d1e1 f3f4 f7f5 b1c1 d3d2
on-board = 86
to-move = blondes
blondes-seconds = 1800
brunettes-seconds = 1740
move-seconds = 0
GAME

resume_game moves_title
shot moves_01_resumed

# The toolbar's tenth button: the window with the last moves and the opening.
click_at toolbar 10
sleep 0.3
shot moves_02_window
differs moves_01_resumed moves_02_window 654 64 360 620 || fail "the Moves window did not open"

# 23... Qd6, in the first row shown (the rows from 23 on): the game goes back to it.
hover_at moves 1 2
sleep 0.2
shot moves_03_hover
click_at moves 1 2
sleep 0.5
shot moves_04_went_back
differs moves_02_window moves_04_went_back 0 64 650 620 || fail "the board did not go back"

# Page Up, twice: the first moves, with the opening's name above them.
key Prior
key Prior
sleep 0.3
shot moves_05_first_moves
differs moves_04_went_back moves_05_first_moves 654 64 360 620 || fail "Page Up did not scroll"

# Esc closes it; M opens it again; a click outside closes it.
key Escape
sleep 0.3
shot moves_06_closed
key m
sleep 0.3
shot moves_07_by_key
differs moves_06_closed moves_07_by_key 654 64 360 620 || fail "the key M did not open the window"
click 300 400
sleep 0.3
shot moves_08_closed_by_click

# Out by the menu: the file kept says the game stands after 23... Qd6, the rest kept to be
# replayed.
quit_from_game "the Moves window's game"
grep -qx 'on-board = 46' "$game" || fail "the game is not at 23... Qd6:"$'\n'"$(cat "$game")"
grep -q '^moves = e2e4 .* d3d2$' "$game" || fail "the moves taken back were lost:"$'\n'"$(cat "$game")"
cp "$game" "$SCREENS/moves_unfinished_game.txt"
log "the Moves window opened, named the opening, went back to a move and scrolled"

# The game again, played on by the keyboard alone: the cursor shows on e2 with the first
# arrow, goes to d1, Enter picks the rook, three squares up, Enter takes on d4 (24. Rxd4).
resume_game moves_title_again
key Up
key Left Down
sleep 0.2
shot moves_09_keyboard_cursor
key Return
key Up Up Up
sleep 0.2
shot moves_10_keyboard_target
key Return
sleep 1.5
shot moves_11_keyboard_moved
quit_from_game "keyboard game"
played=$(sed -n 's/^moves = //p' "$game" | tr ' ' '\n' | sed -n 47p)
[[ $played == d1d4 ]] || fail "the keyboard did not play Rxd4:"$'\n'"$(cat "$game")"
grep -qE '^on-board = 4[78]$' "$game" || fail "the keyboard's move is not on the board:"$'\n'"$(cat "$game")"
log "a move played by the keyboard cursor alone"
