#!/usr/bin/env bash
# e2e_lasting.sh BIN_DIR POINTS SCREENS: what the program keeps between runs, end to end, in
# this script's own XDG folders.
#  1. Options changed, the classic board resized, e2-e4 played, and the program ended by a
#     terminate signal while the computer thinks: the settings file and the unfinished game
#     hold them.
#  2. A second run: the settings are those of the first (the file is left as it was), and
#     "play game" continues the game: the computer answers e2-e4 when its 10 s are up. A
#     new game then sends the game to the library, and the new one is kept on the way out.
#  3. A settings file from a newer version: the game starts, the file is kept aside under a
#     new name, one line on standard error, and the settings written anew are the defaults.
#     The run ends by a hangup in a game, which keeps the game as a terminate signal does.
#  4. Folders that cannot be written: the game plays on, with one line on standard error.
# Screenshots of each step go into SCREENS.
set -uo pipefail
BIN=$1 POINTS=$2 SCREENS=$3
source "$(dirname "$0")/e2e_lib.sh"
mkdir -p "$SCREENS"
settings=$XDG_CONFIG_HOME/vellara-chess/settings.conf
game=$XDG_DATA_HOME/vellara-chess/unfinished-game.txt

start_to_title() {
  start_program "$BIN/vellara-chess" "$BIN"
  wait_launcher 20
  key Return
  wait_window 1024 768 20
  sleep 0.5
}
quit_from_title() {
  key Escape
  sleep 0.3
  click_at quit 2
  wait_exit 5
  ((STATUS == 0)) || fail "$1: exit status $STATUS"
}
has_line() { grep -qxF "$2" "$1" || fail "$1 has no line '$2':"$'\n'"$(cat "$1" 2>&1)"; }

# 1.
start_to_title
click_at menu 3
sleep 0.3
click_at options 3  # "Time Limit": 5, then 10 s a move, so the computer is still
click_at options 3  # thinking when the signal comes
click_at options 8  # "Sound Effects": No
click_at options 6  # "Classic Board": Wood
click_at options 10
sleep 0.3
click_at menu 1
sleep 0.5
key 4 4 4  # the classic board from 27 % to 30 %
click_at square e2
click_at square e4
sleep 0.5
shot lasting_01_before_terminate
kill -TERM "$PID"
wait_exit 5
((STATUS == 0)) || fail "terminate: exit status $STATUS"
has_line "$settings" "vellara-chess settings 1"
has_line "$settings" "time-limit = 10 sec/move"
has_line "$settings" "sound-effects = no"
has_line "$settings" "classic-board = wood"
has_line "$settings" "classic-board-size = 30"
has_line "$game" "moves = e2e4"
has_line "$game" "to-move = brunettes"
cp "$settings" "$SCREENS/lasting_settings.conf"
cp "$game" "$SCREENS/lasting_unfinished_game_1.txt"
log "terminated in a game: the settings and the game kept"

# 2.
KEEP_FILES=1 start_to_title
click_at menu 1
sleep 0.5
shot lasting_02_resumed
answered() { grep -qE '^moves = e2e4 [a-h][1-8][a-h][1-8]$' "$game"; }
wait_until 20 answered || fail "the resumed game: no answer from the computer"$'\n'"$(cat "$game")"
sleep 0.5
shot lasting_03_answered
cp "$game" "$SCREENS/lasting_unfinished_game_2.txt"
# A new game (the key 0): the game left goes to the library, abandoned.
key 0
sleep 0.5
library=$XDG_DATA_HOME/vellara-chess/games.pgn
has_line "$library" '[Termination "abandoned"]'
reply=$(sed -n 's/^moves = e2e4 //p' "$SCREENS/lasting_unfinished_game_2.txt")
tr '\n' ' ' <"$library" | grep -qE '\} 1\. e4 [a-zA-Z0-9+#=-]+ \*' ||
  fail "the library does not hold e2-e4 and the reply $reply:"$'\n'"$(cat "$library")"
cp "$library" "$SCREENS/lasting_games.pgn"
key Escape
sleep 0.3
quit_from_title "the resumed game"
has_line "$settings" "sound-effects = no"
has_line "$settings" "classic-board-size = 30"
has_line "$game" "moves = "
log "the second run continued the game, the computer answered e2-e4, and a new game sent it to the library"

# 3.
printf 'vellara-chess settings 9\nsound-effects = no\n' >"$settings"
ERRORS=$SCREENS/lasting_newer_errors.txt KEEP_FILES=1 start_to_title
shot lasting_04_newer_settings
# This run ends by a hangup, in a game: kept as after a terminate signal.
click_at menu 1
sleep 0.5
click_at square d2
click_at square d4
sleep 0.5
kill -HUP "$PID"
wait_exit 5
((STATUS == 0)) || fail "hangup: exit status $STATUS"
grep -qE '^moves = d2d4( [a-h][1-8][a-h][1-8])?$' "$game" ||
  fail "hangup: the game was not kept:"$'\n'"$(cat "$game")"
has_line "$settings.damaged" "vellara-chess settings 9"
has_line "$settings" "sound-effects = yes"
lines=$(wc -l <"$SCREENS/lasting_newer_errors.txt")
((lines == 1)) || fail "a newer settings file: $lines lines on standard error"
grep -q 'settings.*could not be read.*kept as "settings.conf.damaged"' \
  "$SCREENS/lasting_newer_errors.txt" || fail "a newer settings file: no line that says so"
log "a newer settings file: kept aside, the defaults, one line"

# 4.
printf 'a file where the folders should be\n' >"$E2E_FILES/blocked"
XDG_CONFIG_HOME=$E2E_FILES/blocked XDG_DATA_HOME=$E2E_FILES/blocked \
  ERRORS=$SCREENS/lasting_unwritable_errors.txt KEEP_FILES=1 start_to_title
click_at menu 1
sleep 0.5
click_at square d2
click_at square d4
sleep 4.5
shot lasting_05_unwritable
alive || fail "unwritable folders: the program ended in the game"
key Escape
sleep 0.3
quit_from_title "unwritable folders"
lines=$(wc -l <"$SCREENS/lasting_unwritable_errors.txt")
((lines == 1)) || fail "unwritable folders: $lines lines on standard error"
grep -q 'cannot write' "$SCREENS/lasting_unwritable_errors.txt" ||
  fail "unwritable folders: standard error was '$(cat "$SCREENS/lasting_unwritable_errors.txt")'"
log "unwritable folders: the game played on, one line"
log "passed"
