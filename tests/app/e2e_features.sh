#!/usr/bin/env bash
# e2e_features.sh BIN_DIR POINTS SCREENS: the best variant, the move card and games through
# the clipboard, in the shipped program. "Best Variant" on shows the line as ghost figures
# over the Fortress, the Town and the Library (with its geometric figures); a pasted FEN sets up a board where every kind can move,
# and hovering the portrait of each picked piece shows its card (the queen's again in
# Vellara Mode); a game of a few moves is copied with Ctrl+C (read back with xclip), a
# fresh start made, and Ctrl+V brings the position back; a paste the game cannot play is
# refused with the game kept. Screenshots go into SCREENS.
set -uo pipefail
BIN=$1 POINTS=$2 SCREENS=$3
source "$(dirname "$0")/e2e_lib.sh"
mkdir -p "$SCREENS"
command -v xclip >/dev/null || fail "xclip is missing (scripts/bootstrap installs it)"
pixels=false
content_has_images "$BIN" && pixels=true

# Everywhere every kind can move; the Blondes to move.
ALL_KINDS="4k3/pppppppp/8/8/8/8/P7/RNBQKBNR w - - 0 1"

# xclip serves the text in the background until the game takes the clipboard back. It
# stays in the foreground of its own job (-quiet), so that $! is the process serving
# the text and the trap ends it; its output goes nowhere, so no pipe is held open.
XCLIP=
put_clipboard() {
  [[ -n $XCLIP ]] && kill "$XCLIP" 2>/dev/null
  printf '%s' "$1" >"$SCREENS/.clipboard"
  xclip -quiet -selection clipboard -i "$SCREENS/.clipboard" >/dev/null 2>&1 &
  XCLIP=$!
  sleep 0.3
}
trap '[[ -n $XCLIP ]] && kill "$XCLIP" 2>/dev/null; stop_program; rm -rf "$E2E_FILES"' EXIT
read_clipboard() { timeout 5 xclip -selection clipboard -o; }
options_row() { click_at options "$1"; sleep 0.3; }
to_options() {
  key Escape
  sleep 0.5
  click_at menu 3
  sleep 0.5
}
new_game() {
  click_at options 10
  sleep 0.3
  click_at menu 1
  key 0  # "play game" returns to a game in progress: a new one at once
  sleep 1
}
# The board region of two screenshots is the same (the status line and clocks may differ).
same_board() { ! "$screen" differ "$1" "$2" 20 240 640 420; }
# The pointer off the board and the portrait; a move to where it already is would make
# xdotool's --sync wait in vain, so it alternates between two points.
aside=0
pointer_aside() {
  aside=$((1 - aside))
  hover $((980 + aside)) $((300 + aside))
}

start_program "$BIN/vellara-chess" "$BIN"
wait_launcher 20
click 300 225
wait_window 1024 768 20
if $pixels; then
  wait_until 20 drawn 40_title || fail "the title screen was not drawn"
else
  sleep 1
fi

# The best variant over both backgrounds: the line appears once the analysis publishes it.
click_at menu 3
sleep 0.5
options_row 9
new_game
sleep 4
pointer_aside
shot 41_ghosts_fortress
to_options
options_row 5
new_game
click_at background 2 square e2
sleep 0.5
click_at background 2 square e4
sleep 5  # the computer's reply, then the player's line
pointer_aside
shot 42_ghosts_town
alive || fail "the program ended while showing the ghosts"

# The library and its geometric figures: the ghosts, then a knight picked with its portrait.
to_options
options_row 5
new_game
click_at background 3 square e2
sleep 0.5
click_at background 3 square e4
sleep 5
pointer_aside
shot 42_ghosts_library
click_at background 3 square g1
sleep 1.5
hover 834 560
sleep 0.3
shot 42_library_card_knight
alive || fail "the program ended in the library"

# The move card of every kind: each piece picked on a pasted board, the pointer on its portrait.
to_options
options_row 5
options_row 9
new_game
put_clipboard "$ALL_KINDS"
key ctrl+v
sleep 0.5
shot 43_pasted_all_kinds
n=44
for piece in a2:pawn b1:knight c1:bishop h1:rook d1:queen e1:king; do
  click_at square "${piece%%:*}"
  sleep 1.5  # the portrait shrinks to its size
  hover 834 560
  sleep 0.3
  shot "${n}_card_${piece##*:}"
  n=$((n + 1))
done
hover 300 100
sleep 0.3
shot 50_card_gone
to_options
options_row 4
new_game
put_clipboard "$ALL_KINDS"
key ctrl+v
sleep 0.5
click_at square d1
sleep 1.5
hover 834 560
sleep 0.3
shot 51_card_vellara_queen
to_options
options_row 4

# The board and side to move at the end of a PGN on standard input, as chess.js reads it.
readback=$(cd "$(dirname "$0")/../game/pgn_readback" && pwd)
board_of_pgn() {
  (cd "$readback" && node --input-type=module -e "
import { Chess } from 'chess.js';
import { readFileSync } from 'node:fs';
const chess = new Chess();
chess.loadPgn(readFileSync(0, 'utf8'));
console.log(chess.fen().split(' ').slice(0, 2).join(' '));")
}

# A game copied, a fresh start, the copy pasted back.
new_game
click_at square e2
sleep 0.5
click_at square e4
sleep 5
click_at square d2
sleep 0.5
click_at square d4
sleep 5
pointer_aside
shot 52_before_copy
key ctrl+c
sleep 0.3
pgn=$(read_clipboard) || fail "nothing on the clipboard after Ctrl+C"
printf '%s\n' "$pgn" >"$SCREENS/52_copied.pgn"
grep -q '^\[Event "Vellara Chess"\]$' <<<"$pgn" || fail "the copy has no Event tag: $pgn"
grep -q '^\[Variant "Vellara Chess"\]$' <<<"$pgn" || fail "the copy has no Variant tag: $pgn"
grep -q '1\. e4 ' <<<"$pgn" || fail "the copy lacks the first move: $pgn"
log "copied: $(tr '\n' ' ' <<<"$pgn" | sed 's/.*} //')"
key 0
sleep 1
shot 53_fresh_start
key ctrl+v
sleep 1
pointer_aside
shot 54_copy_pasted
# The pasted game starts from the copied game's final position (its board shows no last
# move, so the pictures differ there): compared by the positions, as chess.js reads the
# copy and as the pasted game's own copy names its start.
key ctrl+c
sleep 0.3
repasted=$(read_clipboard) || fail "nothing on the clipboard after the second Ctrl+C"
copied_position=$(board_of_pgn <<<"$pgn") || fail "chess.js could not read the copy"
pasted_position=$(grep -o '^\[FEN "[^"]*"' <<<"$repasted" | sed 's/^\[FEN "//' | cut -d' ' -f1,2)
[[ -n $copied_position && $copied_position == "$pasted_position" ]] ||
  fail "the pasted game starts from '$pasted_position', the copy ended at '$copied_position'"
if $pixels; then
  ! same_board "$SCREENS/53_fresh_start.png" "$SCREENS/54_copy_pasted.png" ||
    fail "the paste did not change the fresh start"
fi

# A board with two white kings is refused: the game stays, the status line says why.
put_clipboard "4k3/8/8/8/8/8/8/3KK3 w - - 0 1"
key ctrl+v
sleep 0.5
shot 55_paste_refused
if $pixels; then
  same_board "$SCREENS/54_copy_pasted.png" "$SCREENS/55_paste_refused.png" ||
    fail "a refused paste changed the board"
  "$screen" differ "$SCREENS/54_copy_pasted.png" "$SCREENS/55_paste_refused.png" 10 715 640 40 ||
    fail "a refused paste said nothing in the status line"
fi

key Escape
sleep 0.5
click_at menu 5
sleep 0.3
click_at quit 2
wait_exit 5
((STATUS == 0)) || fail "exit status $STATUS"
log "passed"
