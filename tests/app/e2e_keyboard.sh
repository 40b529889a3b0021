#!/usr/bin/env bash
# e2e_keyboard.sh BIN_DIR POINTS SCREENS: the shipped program played with the keyboard
# alone. The options are changed by the arrows and Enter (the lowest level, the Library);
# a whole game is won by typed moves (coordinates, Stockfish choosing), a rematch chosen
# on the end-of-game window by the arrows, and a second game won by the board cursor (the
# arrows and Enter, the promotion piece by the arrows); then the program is quit by the
# keyboard and the settings file holds the choices.
set -uo pipefail
BIN=$1 POINTS=$2 SCREENS=$3
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/e2e_play_lib.sh"
mkdir -p "$SCREENS"
for tool in stockfish xclip node; do
  command -v $tool >/dev/null || fail "$tool is missing (scripts/bootstrap installs it)"
done
CHOOSE_MS=100

# The pointer stays off the window: nothing here is done with the mouse.
xdotool mousemove 0 0
start_program "$BIN/vellara-chess" "$BIN"
wait_launcher 20
key Return
wait_window 1024 768 20
xdotool mousemove 0 0
if content_has_images "$BIN"; then
  wait_until 20 drawn kb_00_title || fail "the title screen was not drawn"
fi

# The options: "options" is the menu's third row; "Difficulty" (row 2) once to the lowest
# level, "Background" (row 5) twice to the Library, then "Back to Menu" (row 10).
key Down Down Down
shot kb_01_menu_lit
key Return
sleep 0.3
key Down Down Return
key Down Down Down Return Return
shot kb_02_options_by_keyboard
key Up Up Up Up Up Return
sleep 0.3

# "play game": the first row.
key Down Return
sleep 1.5
shot kb_03_game

# A game by typed moves: the move's squares, then Enter.
type_move() {
  xdotool type --delay 40 "$1"
  sleep 0.1
  [[ $1 == g1f3 ]] && shot kb_04_typing
  key Return
}
play_game type_move
log "typed game: $GAME_RESULT after $GAME_PLIES plies"
[[ $GAME_RESULT == 1-0 ]] || fail "the typed game ended $GAME_RESULT after $GAME_PLIES plies"
sleep 2
shot kb_05_typed_game_won

# The end-of-game window: " Rematch" is its second button.
key Right Right Return
sleep 1
state=$(game_pgn | game_state)
[[ ${state%%|*} == 0 ]] || fail "the rematch did not start a new game: $state"

# A game by the board cursor. Its first arrow shows it on e2 (the pointer is off the board);
# the script keeps track of where it stands.
CURSOR=
cursor_to() {
  local want=$1 keys=() df dr i
  if [[ -z $CURSOR ]]; then
    key Up
    CURSOR=e2
  fi
  df=$(($(printf %d "'${want:0:1}") - $(printf %d "'${CURSOR:0:1}")))
  dr=$((${want:1:1} - ${CURSOR:1:1}))
  for ((i = 0; i < ${df#-}; i++)); do ((df > 0)) && keys+=(Right) || keys+=(Left); done
  for ((i = 0; i < ${dr#-}; i++)); do ((dr > 0)) && keys+=(Up) || keys+=(Down); done
  ((${#keys[@]} == 0)) || key "${keys[@]}"
  CURSOR=$want
}
cursor_move() {
  cursor_to "${1:0:2}"
  key Return
  cursor_to "${1:2:2}"
  [[ -n ${CURSOR_SHOT:-} ]] || { shot kb_06_cursor; CURSOR_SHOT=1; }
  key Return
  if [[ ${#1} == 5 ]]; then
    sleep 2 # the pawn slides to its last rank; the chooser opens
    key Up Return
  fi
}
play_game cursor_move
log "cursor game: $GAME_RESULT after $GAME_PLIES plies"
[[ $GAME_RESULT == 1-0 ]] || fail "the cursor game ended $GAME_RESULT after $GAME_PLIES plies"
sleep 2
shot kb_07_cursor_game_won

# Away by the keyboard: Esc closes the end-of-game window, Esc again goes to the title;
# "quit" (the last row) asks, " Quit" (the question's second button) ends the program.
key Escape
sleep 0.3
key Escape
sleep 0.5
key Up Return
sleep 0.3
key Left
shot kb_08_quit_lit
key Return
wait_exit 10 || fail "the program did not end on \" Quit\""
settings=$XDG_CONFIG_HOME/vellara-chess/settings.conf
grep -q '^difficulty = beginner$' "$settings" || fail "the lowest level was not kept: $(cat "$settings")"
grep -q '^background = library$' "$settings" || fail "the Library was not kept: $(cat "$settings")"
log "PASS"
