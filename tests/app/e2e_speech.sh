#!/usr/bin/env bash
# e2e_speech.sh BIN_DIR POINTS SCREENS: speech through a real speech-dispatcher. A private
# service with its dummy output module (no sound device needed) listens on a socket of this
# test's own, and the game is told its address. F2 on the title switches speech on; in a
# game a typed e4, the computer's reply, the cursor's first square, F3 (the position) and F4
# (the clocks) must each reach the service as the game words them (its log holds every
# sentence queued), with no speech failure on the game's standard error. Then the service
# is stopped under the game: the next sentence makes one line on standard error, and the
# game plays on. Skips (status 77) when speech-dispatcher or its dummy module is missing, or
# when the service does not start on this machine.
set -uo pipefail
BIN=$1 POINTS=$2 SCREENS=$3
source "$(dirname "$0")/e2e_lib.sh"
mkdir -p "$SCREENS"
skip() {
  echo "e2e: SKIP: $*"
  exit 77
}

dispatcher=$(command -v speech-dispatcher) ||
  skip "speech-dispatcher is not installed (scripts/bootstrap installs it)"
modules=/usr/lib/speech-dispatcher-modules
[[ -x $modules/sd_dummy ]] || skip "speech-dispatcher's dummy output module $modules/sd_dummy is missing"

SPEECH=$(mktemp -d)
SERVICE=
stop_service() {
  [[ -n $SERVICE ]] || return 0
  kill "$SERVICE" 2>/dev/null
  wait "$SERVICE" 2>/dev/null
  SERVICE=
}
trap 'stop_program; stop_service; rm -rf "$E2E_FILES" "$SPEECH"' EXIT

# The dummy module speaks into nothing; its audio goes to libao's null driver (through the
# service's HOME), so that no sound server or device is needed.
mkdir -p "$SPEECH/conf" "$SPEECH/log"
cat >"$SPEECH/conf/speechd.conf" <<'CONF'
LogLevel 5
AudioOutputMethod "libao"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF
echo "default_driver=null" >"$SPEECH/.libao"
HOME=$SPEECH "$dispatcher" --run-single --timeout 0 --config-dir "$SPEECH/conf" \
  --socket-path "$SPEECH/speechd.sock" --log-dir "$SPEECH/log" --log-level 5 \
  --module-dir "$modules" --pid-file "$SPEECH/pid" >"$SPEECH/service.out" 2>&1 &
SERVICE=$!
if ! wait_until 10 test -S "$SPEECH/speechd.sock"; then
  skip "a private speech-dispatcher did not start here: $(tail -n 3 "$SPEECH/service.out" | tr '\n' ' ')"
fi
export SPEECHD_ADDRESS=unix_socket:$SPEECH/speechd.sock
service_log=$SPEECH/log/speech-dispatcher.log
# The service queued a sentence that begins with TEXT.
heard() { grep -qF "Queueing message |$1" "$service_log" 2>/dev/null; }
# Everything the service queued, one sentence a line.
all_heard() { grep -o 'Queueing message |[^|]*|' "$service_log" 2>/dev/null | cut -d'|' -f2; }
expect_heard() {
  wait_until 10 heard "$1" || fail "the service never got \"$1\"; it got: $(all_heard | paste -sd';')"
}
errors=$SPEECH/game.err
failures() { grep -c '^vellara-chess: speech:' "$errors"; }
failed() { (($(failures) >= 1)); }

ERRORS=$errors start_program "$BIN/vellara-chess" "$BIN"
wait_launcher 20
key Return
wait_window 1024 768 20
sleep 2

key F2
expect_heard "Speech on|"
log "F2 on the title switched speech on"
click_at menu 1
sleep 1
key e 4 Return
expect_heard "Pawn from e2 to e4|"
two_moves_heard() { (($(all_heard | grep -cE '^[A-Z][a-z]+ from [a-h][1-8] |^Castles') >= 2)); }
wait_until 20 two_moves_heard ||
  fail "the computer's reply was not spoken; the service got: $(all_heard | paste -sd';')"
log "the moves spoken: $(all_heard | grep ' from ' | paste -sd';')"
key Up
expect_heard "e2, empty|"
key F3
expect_heard "White: king e1, queen d1, rooks a1 and h1, bishops c1 and f1, knights b1 and g1, pawns a2, b2, c2, d2, f2, g2, h2 and e4. Black: king e8"
key F4
expect_heard "White's clock "
alive || fail "the game ended"
(($(failures) == 0)) || fail "speech failed: $(cat "$errors")"
log "the position, the clocks and the cursor spoken, no failure"

# The service goes away under the game: one line, and the game goes on.
stop_service
key F3
wait_until 10 failed || fail "no line on standard error when the service went away"
key F4
key Down
sleep 1
alive || fail "the game ended when the service went away"
(($(failures) == 1)) || fail "more than one line for one failure: $(cat "$errors")"
log "service gone: $(grep '^vellara-chess: speech:' "$errors")"
key F2  # and speech can be switched off without a service
sleep 0.5
alive || fail "the game ended at F2 without a service"
log "speech passed"
