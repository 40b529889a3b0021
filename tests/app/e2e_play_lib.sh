# Playing a whole game against the program from a script, sourced after e2e_lib.sh: the
# game read back from the clipboard (Ctrl+C) with chess.js, and the player's moves chosen
# by Stockfish among the moves the game allows. Needs xclip, node (with chess.js in
# tests/game/pgn_readback) and stockfish.
readback=$(cd "$(dirname "${BASH_SOURCE[0]}")/../game/pgn_readback" && pwd)
command -v stockfish >/dev/null || PATH=$PATH:/usr/games

# The game on the clipboard, as the game copies it.
game_pgn() {
  key ctrl+c
  sleep 0.2
  timeout 5 xclip -selection clipboard -o
}
# From a PGN on standard input: "over PLIES RESULT" after a mate or stalemate (RESULT
# "1-0", "0-1" or "1/2-1/2"), else "PLIES FEN MOVE..." with the moves the game allows (no
# en passant; castling left out, as chess.js judges its rights from the history and the game
# from the board).
game_state() {
  (cd "$readback" && node --input-type=module -e "
import { Chess } from 'chess.js';
import { readFileSync } from 'node:fs';
const chess = new Chess();
chess.loadPgn(readFileSync(0, 'utf8'));
const plies = chess.history().length;
if (chess.isCheckmate()) {
  console.log('over ' + plies + ' ' + (chess.turn() === 'b' ? '1-0' : '0-1'));
} else if (chess.isStalemate()) {
  console.log('over ' + plies + ' 1/2-1/2');
} else {
  const moves = chess.moves({ verbose: true })
    .filter((m) => !/[ekq]/.test(m.flags))
    .map((m) => m.from + m.to + (m.promotion || ''));
  console.log([plies, chess.fen(), ...moves].join('|'));
}")
}
# Stockfish's choice among the given moves in the position FEN.
choose() {
  local fen=$1
  shift
  { echo "position fen $fen"; echo "go movetime ${CHOOSE_MS:-200} searchmoves $*"; sleep 0.5; echo quit; } |
    stockfish 2>/dev/null | awk '/^bestmove/ {print $2}'
}

# Plays the Blondes until the game ends, each move made by PLAY_MOVE (a function given the
# move in coordinates, "e2e4" or "e7e8q"); waits for the computer's replies. Sets
# GAME_RESULT ("1-0", "0-1", "1/2-1/2") and GAME_PLIES.
play_game() {
  local play_move=$1 turn state fields fen move wanted wait plies retried
  GAME_RESULT= GAME_PLIES=0
  for ((turn = 0; turn < 200; turn++)); do
    state=$(game_pgn | game_state) || fail "chess.js could not read the game after $GAME_PLIES plies"
    if [[ $state == over* ]]; then
      read -r _ GAME_PLIES GAME_RESULT <<<"$state"
      return 0
    fi
    IFS='|' read -r -a fields <<<"$state"
    GAME_PLIES=${fields[0]} fen=${fields[1]}
    if [[ $(cut -d' ' -f2 <<<"$fen") != w ]]; then
      sleep 0.5 # the computer is thinking or its piece slides
      continue
    fi
    move=$(choose "$fen" "${fields[@]:2}")
    [[ -n $move ]] || fail "no move chosen in $fen"
    "$play_move" "$move"
    # Wait for the move and the computer's reply to be made and landed (its slide is a
    # fraction of a second). A move that came while a piece still slid is not taken: after
    # three seconds without it, it is made once more.
    wanted=$((GAME_PLIES + 2)) retried=0
    for ((wait = 0; wait < 60; wait++)); do
      sleep 0.5
      state=$(game_pgn | game_state) || fail "chess.js could not read the game"
      [[ $state == over* ]] && break
      plies=${state%%|*}
      ((plies >= wanted)) && { sleep 0.8; break; }
      if ((plies == GAME_PLIES && wait == 5 && retried == 0)); then
        log "the move $move was not taken; made again"
        "$play_move" "$move"
        retried=1
      fi
    done
    ((wait < 60)) || fail "no reply to $move after $GAME_PLIES plies"
  done
  fail "the game did not end in 200 turns"
}
