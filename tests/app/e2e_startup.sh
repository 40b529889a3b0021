#!/usr/bin/env bash
# e2e_startup.sh BIN_DIR POINTS SCREENS WORK: starting in unusual conditions. Without
# "vellara.def" the message "Failed initializing video device!" and a non-zero exit;
# without the music files a silent game; with a damaged "vellara.dat" a game that draws
# what it has; the launcher's close box starting the game like its button; full screen
# from the launcher's check box; a terminate request ending the program with status 0 at
# the launcher, on the title and in a game; no display at all; an exception out of the
# scene's run; the X server killed under a running game, and under the message box.
set -uo pipefail
BIN=$1 POINTS=$2 SCREENS=$3 WORK=$4
source "$(dirname "$0")/e2e_lib.sh"
mkdir -p "$SCREENS"
rm -rf "$WORK"
mkdir -p "$WORK"

quit_from_title() {
  key Escape
  sleep 0.3
  click_at quit 2
  wait_exit 5
  ((STATUS == 0)) || fail "$1: exit status $STATUS"
}

# 1. No description: the test build records the message instead of showing it. The content
# is read while the launcher is up, but the message comes only once the launcher is
# closed, when the display is made.
mkdir "$WORK/no_def"
cp "$BIN/vellara.dat" "$WORK/no_def/"
export VELLARA_MESSAGE_LOG=$WORK/no_def/messages.txt
start_program "$BIN/vellara-chess-e2e" "$WORK/no_def"
wait_launcher 20
sleep 1
[[ -e $VELLARA_MESSAGE_LOG ]] && fail "no vellara.def: the message came while the launcher was up"
alive || fail "no vellara.def: the program ended while the launcher was up"
key Return
wait_exit 10
unset VELLARA_MESSAGE_LOG
((STATUS != 0)) || fail "no vellara.def: exit status 0"
[[ $(cat "$WORK/no_def/messages.txt") == "Failed initializing video device!" ]] ||
  fail "no vellara.def: messages were '$(cat "$WORK/no_def/messages.txt" 2>/dev/null)'"
log "no vellara.def: the message, exit status $STATUS"

# 2. No music beside the program: it runs silently.
mkdir "$WORK/no_music"
cp "$BIN/vellara-chess" "$WORK/no_music/"
start_program "$WORK/no_music/vellara-chess" "$BIN"
wait_launcher 20
click 300 225
wait_window 1024 768 20
sleep 0.5
click_at menu 1
sleep 1
shot 21_no_music_game
key Escape
sleep 0.3
quit_from_title "no music"
log "no music: ran silently"

# 3. Damaged archives: cut short, bytes overwritten, or not an archive at all.
for damage in cut overwritten noise; do
  dir=$WORK/damaged_$damage
  mkdir "$dir"
  cp "$BIN/vellara.def" "$dir/"
  size=$(stat -c %s "$BIN/vellara.dat")
  case $damage in
    cut) head -c $((size / 2)) "$BIN/vellara.dat" > "$dir/vellara.dat" ;;
    overwritten)
      cp "$BIN/vellara.dat" "$dir/vellara.dat"
      for offset in 40 $((size / 3)) $((size / 2)) $((size - 20)); do
        ((offset > 0 && offset < size)) &&
          printf '\xde\xad\xbe\xef' | dd of="$dir/vellara.dat" bs=1 seek="$offset" conv=notrunc status=none
      done
      ;;
    noise) head -c 4096 /dev/urandom > "$dir/vellara.dat" ;;
  esac
  start_program "$BIN/vellara-chess" "$dir"
  wait_launcher 20
  click 300 225
  wait_window 1024 768 20
  sleep 1
  shot "22_damaged_${damage}_title"
  click_at menu 1
  sleep 1
  shot "23_damaged_${damage}_game"
  key Escape
  sleep 0.3
  quit_from_title "damaged archive ($damage)"
  log "damaged archive ($damage): started, drew, quit"
done

# 4. The launcher's close box starts the game like its button.
start_program "$BIN/vellara-chess" "$BIN"
wait_launcher 20
"$screen" close "$WIN"
wait_window 1024 768 20
sleep 0.5
quit_from_title "launcher close box"
log "launcher close box: the game started"

# 5. Full screen, chosen with the launcher's check box (Space): the scene fills the screen,
# scaled to fit and centred, and the pointer still hits the scene's points.
start_program "$BIN/vellara-chess" "$BIN"
wait_launcher 20
key space
key Return
read -r SW SH < <(xdotool getdisplaygeometry)
wait_window "$SW" "$SH" 20
wait_until 20 drawn 25_full_screen_title || fail "full screen: the title screen was not drawn"
log "screenshot 25_full_screen_title.png"
key Escape
sleep 0.3
click_at fit "$SW" "$SH" quit 2
wait_exit 5
((STATUS == 0)) || fail "full screen: exit status $STATUS"
log "full screen: drawn, quit with the pointer"

# 6. A quit request from the system (a terminate signal, as at a logout) ends the program
# at once with status 0: at the launcher without starting the game, on the title screen,
# and in a game with the engine thinking and the music playing.
export VELLARA_TRACE_LOG=$WORK/quit_trace.txt
rm -f "$VELLARA_TRACE_LOG"
start_program "$BIN/vellara-chess-e2e" "$BIN"
wait_launcher 20
kill -TERM "$PID"
wait_exit 5
((STATUS == 0)) || fail "terminate at the launcher: exit status $STATUS"
grep -q '^stage display ' "$VELLARA_TRACE_LOG" && fail "terminate at the launcher: the game started"
unset VELLARA_TRACE_LOG
log "terminate at the launcher: ended with status 0, no game"

# Starts PROGRAM in BIN, passes the launcher with Return and waits for the scene's window.
start_to_title() {
  start_program "$1" "$BIN"
  wait_launcher 20
  key Return
  wait_window 1024 768 20
  sleep 0.5
}
# Then "play game" and e2-e4, so that the computer is thinking.
play_first_move() {
  click_at menu 1
  sleep 0.5
  click_at square e2
  click_at square e4
  sleep 0.5
}

for where in title game; do
  start_to_title "$BIN/vellara-chess"
  [[ $where == game ]] && play_first_move
  kill -TERM "$PID"
  wait_exit 5
  ((STATUS == 0)) || fail "terminate on the $where screen: exit status $STATUS"
  log "terminate on the $where screen: ended with status 0"
done

# 7. No display to open a window on: the message on standard error, a non-zero status,
# and no run on a driver that shows nothing.
errors=$WORK/no_display_errors.txt
(cd "$BIN" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR ./vellara-chess 2>"$errors") &
PID=$!
wait_exit 10
((STATUS != 0)) || fail "no display: exit status 0"
[[ $(cat "$errors") == "Failed initializing video device!" ]] ||
  fail "no display: standard error was '$(cat "$errors")'"
log "no display: the message on standard error, exit status $STATUS"

# 8. An exception out of the scene's run (the test build's key X, in a game): the
# analysis and music threads are stopped on the way out, so the program ends with its
# one line and status 1 instead of an abort.
export ERRORS=$WORK/exception_errors.txt
start_to_title "$BIN/vellara-chess-e2e"
click_at menu 1
sleep 0.5
key X
wait_exit 10
unset ERRORS
((STATUS == 1)) || fail "exception: exit status $STATUS ($(cat "$WORK/exception_errors.txt"))"
grep -qx "vellara-chess: an error out of the scene's run (test hook)" "$WORK/exception_errors.txt" ||
  fail "exception: standard error was '$(cat "$WORK/exception_errors.txt")'"
log "exception: ended with status 1 and its message"

# 9. The X server killed under a running game (a private one for this step): one line on
# standard error and a non-zero status, no abort.
for n in $(seq 251 299); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || break
done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
doomed=$!
trap 'stop_program; kill "$doomed" 2>/dev/null; rm -rf "$E2E_FILES"' EXIT
wait_until 10 test -e "/tmp/.X11-unix/X$n" || fail "no private X server for the kill step"
outer_display=$DISPLAY
export DISPLAY=:$n ERRORS=$WORK/display_lost_errors.txt
start_to_title "$BIN/vellara-chess"
play_first_move
kill -TERM "$doomed"
wait "$doomed" 2>/dev/null
wait_exit 10
export DISPLAY=$outer_display
unset ERRORS
((STATUS != 0 && STATUS < 128)) || fail "X server killed: exit status $STATUS"
[[ $(cat "$WORK/display_lost_errors.txt") == "vellara-chess: the connection to the display was lost" ]] ||
  fail "X server killed: standard error was '$(cat "$WORK/display_lost_errors.txt")'"
# The game in progress was kept on the way out, as on every other end.
kept=$XDG_DATA_HOME/vellara-chess/unfinished-game.txt
grep -qE '^moves = e2e4( [a-h][1-8][a-h][1-8])?$' "$kept" ||
  fail "X server killed: the game was not kept:"$'\n'"$(cat "$kept" 2>&1)"
log "X server killed: one line, exit status $STATUS, the game kept"

# 10. The display lost under the message box: SDL shows "Failed initializing video device!"
# in a child process of its own, which shares the program's display-lost handler but none
# of its threads. Both must end, leaving no process of the game behind.
for n in $(seq 251 299); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || break
done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
doomed=$!
wait_until 10 test -e "/tmp/.X11-unix/X$n" || fail "no private X server for the message box step"
mkdir "$WORK/box"
cp "$BIN/vellara-chess" "$BIN/vellara.dat" "$WORK/box/"
export DISPLAY=:$n ERRORS=$WORK/box_errors.txt
start_program "$WORK/box/vellara-chess" "$WORK/box"
wait_launcher 20
key Return
# The box: a window of that name that is neither the launcher nor the scene's.
box_shown() {
  xwininfo -root -tree 2>/dev/null | grep '"Vellara Chess"' | grep -qv ' 630x360+\| 1024x768+'
}
wait_until 10 box_shown || fail "message box: no message box came"
sleep 0.5
kill -TERM "$doomed"
wait "$doomed" 2>/dev/null
export DISPLAY=$outer_display
unset ERRORS
wait_exit 10
left_behind() { pgrep -f "$WORK/box/vellara-chess" >/dev/null; }
for _ in $(seq 50); do left_behind || break; sleep 0.1; done
if left_behind; then
  pkill -KILL -f "$WORK/box/vellara-chess"
  fail "message box: a process of the game was left after the display went away"
fi
log "display lost under the message box: the program and the box's process ended"

log "passed"
