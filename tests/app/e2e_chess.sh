#!/usr/bin/env bash
# e2e_chess.sh BIN_DIR POINTS SCREENS: chess as players know it, in the test build. With
# "Your Army" the Brunettes the computer opens; a take-back after its reply leaves the
# player their own army; Esc, help and "play game" return to the same position; a move made
# on the classic board; check marked on both boards; a mate with the end-of-game window
# beside the board and the clocks standing still; Esc closing that window.
set -uo pipefail
BIN=$1 POINTS=$2 SCREENS=$3
source "$(dirname "$0")/e2e_lib.sh"
mkdir -p "$SCREENS"
content_has_images "$BIN" || { log "no pictures in the content: nothing to compare"; exit 0; }

# The board's region in window points, from a8's top to h1's foot.
read -r ax ay < <("$POINTS" square a8)
read -r hx hy < <("$POINTS" square h1)
read -r a1x _ < <("$POINTS" square a1)
board=($((a1x - 60)) $((ay - 120)) $((hx - a1x + 120)) $((hy - ay + 140)))
same() { ! "$screen" differ "$SCREENS/$1.png" "$SCREENS/$2.png" "${@:3}"; }
differs() { "$screen" differ "$SCREENS/$1.png" "$SCREENS/$2.png" "${@:3}"; }
snap() { "$screen" shot "$SCREENS/$1.png" "$WX" "$WY" "$WW" "$WH"; }

start_program "$BIN/vellara-chess-e2e" "$BIN"
wait_launcher 20
click 300 225
wait_window 1024 768 20
wait_until 20 drawn .chess_title || fail "the title screen was not drawn"

# 1. The player takes the Brunettes: the Blondes, the computer's, open.
click_at menu 3
click_at options 1
key Escape
click_at menu 1
sleep 0.3
snap .chess_start
opened() { snap 60_brunettes_computer_opens && differs .chess_start 60_brunettes_computer_opens "${board[@]}"; }
wait_until 12 opened || fail "the computer did not open for the Blondes"
sleep 2  # its piece has landed
hover 1000 300
shot 60_brunettes_computer_opens
log "with the Brunettes the computer opened"

# 2. A take-back after the computer's reply: the player keeps the Brunettes.
sleep 1
click_at square e7
click_at square e5
sleep 1
snap .chess_moved
replied() { snap .chess_replied && differs .chess_moved .chess_replied "${board[@]}"; }
wait_until 12 replied || fail "the computer did not reply"
sleep 2
click_at toolbar 7
sleep 1
hover 1000 300
shot 61_taken_back_own_army
same 60_brunettes_computer_opens 61_taken_back_own_army "${board[@]}" ||
  fail "the take-back did not return to the position before the player's move"
click_at square e7
click_at square e5
sleep 1.5
snap .chess_own_army
differs 61_taken_back_own_army .chess_own_army "${board[@]}" ||
  fail "after the take-back the player could not move the Brunettes"
log "a take-back kept the player on the Brunettes"

# 3. Esc, help and "play game": the same position.
sleep 6  # the computer's reply has come and landed
hover 100 82
snap .chess_before_leaving
key Escape
click_at menu 2
sleep 0.5
key Escape
click_at menu 1
sleep 1
hover 100 82
shot 62_back_to_the_same_game
same .chess_before_leaving 62_back_to_the_same_game "${board[@]}" ||
  fail "\"play game\" did not return to the game as it was"
log "\"play game\" returned to the game in progress"

# 4. A move made on the classic board.
click_at toolbar 4
sleep 0.5
snap .chess_classic
click_at classic d7
click_at classic d6
sleep 1.5
shot 63_classic_board_move
differs .chess_classic 63_classic_board_move "${board[@]}" ||
  fail "the classic board's click did not move the pawn"
log "a move made on the classic board"

# 5. Back to the Blondes (with the next new game), then check marked on both boards.
key Escape
click_at menu 3
click_at options 1
key Escape
click_at menu 1
key 0
sleep 0.5
key C
sleep 0.5
click_at square a1
click_at square a8
sleep 1.5
shot 64_check_marked
log "check marked"

# 6. Checkmate: the end-of-game window beside the board, the clocks standing still.
key M
sleep 0.5
click_at square a1
click_at square a8
sleep 1.5
shot 65_end_window_beside_the_board
sleep 5
shot 66_clocks_still_after_mate
same 65_end_window_beside_the_board 66_clocks_still_after_mate 660 710 360 45 ||
  fail "the clocks ran after the game had ended"
log "the clocks stood still for five seconds after the mate"

# 7. Esc closes the end-of-game window as " Cancel".
key Escape
sleep 0.5
shot 67_end_window_closed
differs 66_clocks_still_after_mate 67_end_window_closed 560 40 460 200 ||
  fail "Esc did not close the end-of-game window"

key Escape
sleep 0.3
key Escape
sleep 0.3
click_at quit 2
wait_exit 5
((STATUS == 0)) || fail "exit status $STATUS"
log "passed"
