#!/usr/bin/env bash
# launch_cycles.sh BIN_DIR POINTS [CYCLES] [BUSY]: starts the program over and over and
# counts the starts that go wrong, in a private virtual X display (Xvfb) with its default
# settings: with no window manager it resets itself whenever its last client leaves and
# drops the connections that arrive meanwhile, which the many short xdotool clients make
# frequent, the more so on a busy machine. Each cycle: start vellara-chess-e2e from
# BIN_DIR, wait for the launcher window and its first picture, press Enter, wait for the
# 1024 x 768 scene window and its drawn title screen, open the quit question with Esc,
# click "quit", and wait for the program to end with status 0. Meanwhile BUSY (default 2)
# busy loops at normal priority keep the cores occupied with other work.
# Prints one line per failed cycle (what went wrong, the program's standard error) and
# ends with "launch cycles: N failed of M"; the exit status is 1 when any failed.
set -uo pipefail
BIN=$1 POINTS=$2 CYCLES=${3:-100} BUSY=${4:-2}
SCREENS=$(mktemp -d)
source "$(dirname "$0")/../../tests/app/e2e_lib.sh"

xvfb=
busy=()
stop_busy() {
  local p
  for p in "${busy[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${busy[@]}"; do wait "$p" 2>/dev/null; done
  busy=()
}
finish() {
  stop_program
  stop_busy
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$SCREENS"
}
trap finish EXIT
for n in $(seq 300 399); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  wait_until 10 test -e "/tmp/.X11-unix/X$n" && kill -0 "$xvfb" 2>/dev/null && break
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  xvfb=
done
[[ -n $xvfb ]] || { echo "launch_cycles.sh: no virtual display could be started" >&2; exit 1; }
export DISPLAY=:$n
for ((i = 0; i < BUSY; i++)); do
  bash -c 'while :; do :; done' &
  busy+=($!)
done

errors=$SCREENS/stderr.txt
# One cycle; false with the reason in WHY when it failed.
WHY=
why() { WHY=$1; }
cycle() {
  : >"$errors"
  (cd "$BIN" && exec ./vellara-chess-e2e 2>"$errors") &
  PID=$!
  if ! try_window 630 360 20; then
    if alive; then why "no launcher window within 20 s"; else why "ended before a launcher window"; fi
    return 1
  fi
  wait_until 20 drawn launcher || { why "the launcher drew nothing within 20 s"; return 1; }
  key Return
  try_window 1024 768 30 || { why "no scene window within 30 s"; return 1; }
  wait_until 30 drawn title || { why "the title screen was not drawn within 30 s"; return 1; }
  key Escape
  sleep 0.3
  local x y
  read -r x y < <("$POINTS" quit 2)
  click "$x" "$y"
  local deadline=$(($(now_ms) + 10000))
  while alive && (($(now_ms) < deadline)); do sleep 0.05; done
  alive && { why "still running 10 s after quit"; return 1; }
  local status=0
  wait "$PID" || status=$?
  PID=
  ((status == 0)) || { why "exit status $status"; return 1; }
  return 0
}

failed=0
start=$(now_ms)
for ((n = 1; n <= CYCLES; n++)); do
  if ! cycle; then
    failed=$((failed + 1))
    echo "cycle $n: $WHY; stderr: $(tr '\n' ' ' <"$errors")"
  fi
  stop_program
done
echo "launch cycles: $failed failed of $CYCLES ($(((($(now_ms) - start) + 500) / 1000)) s," \
  "$BUSY busy loops)"
((failed == 0))
