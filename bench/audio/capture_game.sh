#!/usr/bin/env bash
# capture_game.sh BIN_DIR POINTS OUT_DIR: records what the game plays through a whole game
# and measures the recording.
#
# The program (BIN_DIR/vellara-chess, with its content) runs on SDL's disk audio driver,
# which writes the mixer's output (32-bit floats, 44.1 kHz stereo, in real time) to
# OUT_DIR/capture.raw. Driven with xdotool in an X display (run it under
# tests/gfx/with_display.sh): ten seconds on the title screen (the title track), then
# "play game" with the default settings, the player's moves chosen by Stockfish (a short
# search among the moves legal under the game's rules, read from the game's own PGN, Ctrl+C,
# with chess.js) until a mate or stalemate, then five seconds more. POINTS is
# vellara-scene-points from the same build. Then bench/audio/levels.py --capture reads the
# recording: clipping, the loudness over time, and every sound that starts above the music.
set -uo pipefail
BIN=$1 POINTS=$2 OUT=$3
mkdir -p "$OUT"
bench=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$bench/../.." && pwd)
SCREENS=$OUT
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$OUT/capture.raw
rm -f "$SDL_DISKAUDIOFILE"
# shellcheck source=tests/app/e2e_lib.sh
source "$root/tests/app/e2e_lib.sh"
command -v stockfish >/dev/null || PATH=$PATH:/usr/games
for tool in stockfish xclip node; do
  command -v $tool >/dev/null || fail "$tool is missing (scripts/bootstrap installs it)"
done

# shellcheck source=tests/app/e2e_play_lib.sh
source "$root/tests/app/e2e_play_lib.sh"

start=$(now_ms)
start_program "$BIN/vellara-chess" "$BIN"
wait_launcher 20
click 300 225
wait_window 1024 768 20
wait_until 20 drawn .title || fail "the title screen was not drawn"
title=$(now_ms)
log "title screen at $((title - start)) ms"
sleep 10
click_at menu 1
log "play game at $(($(now_ms) - start)) ms"
title_seconds=$((($(now_ms) - title) / 1000))
sleep 2

plies=0
for ((turn = 0; turn < 150; turn++)); do
  state=$(game_pgn | game_state) || fail "chess.js could not read the game after $plies plies"
  if [[ $state == over* ]]; then
    read -r _ plies result <<<"$state"
    log "game over ($result) after $plies plies at $(($(now_ms) - start)) ms"
    break
  fi
  IFS='|' read -r -a fields <<<"$state"
  plies=${fields[0]} fen=${fields[1]}
  if [[ $(cut -d' ' -f2 <<<"$fen") != w ]]; then
    sleep 1 # the computer is thinking or its piece slides
    continue
  fi
  move=$(choose "$fen" "${fields[@]:2}")
  [[ -n $move ]] || fail "no move chosen in $fen"
  log "ply $((plies + 1)): $move at $(($(now_ms) - start)) ms"
  click_at square "${move:0:2}"
  sleep 0.4
  click_at square "${move:2:2}"
  if [[ ${#move} == 5 ]]; then
    sleep 2.5 # the pawn slides to its last rank
    click_at promotion 5
  fi
  # Wait for the computer's reply to be made and landed.
  wanted=$((plies + 2))
  for ((wait = 0; wait < 60; wait++)); do
    sleep 1
    state=$(game_pgn | game_state) || fail "chess.js could not read the game"
    [[ $state == over* ]] && break
    ((${state%%|*} >= wanted)) && { sleep 2; break; }
  done
done
sleep 5
game_pgn >"$OUT/game.pgn"
stop_program
log "capture: $(stat -c %s "$SDL_DISKAUDIOFILE") bytes"
/usr/bin/python3 -B "$bench/levels.py" --capture "$SDL_DISKAUDIOFILE" \
  --music-only-seconds "$title_seconds"
