#!/usr/bin/env bash
# idle_bench.sh REF_BIN NEW_BIN POINTS [ROUNDS] [SECONDS]: what the program costs at rest,
# for two builds side by side in one run, in the X display of DISPLAY (run it through
# tests/gfx/with_display.sh for a virtual one). REF_BIN and NEW_BIN are build/release/bin
# folders holding vellara-chess-e2e and its content; POINTS is vellara-scene-points. Each
# round runs REF, then NEW, each started afresh with the default options:
#   - the title screen with its turning ring: CPU of the window thread alone, and of the
#     whole process, over SECONDS / 2;
#   - the game screen on the player's turn after one exchange of moves (e2-e4, the
#     computer's reply), the pointer resting off the board and the toolbar, no piece
#     picked: CPU of the whole process over SECONDS (default 20), with the share of each
#     of its threads.
# CPU is read from /proc/PID/stat and /proc/PID/task/*/stat, in percent of one core.
set -uo pipefail
REF=$1 NEW=$2 POINTS=$3 ROUNDS=${4:-2} SECONDS_IDLE=${5:-20}
SCREENS=$(mktemp -d)
source "$(dirname "$0")/../../tests/app/e2e_lib.sh"
hz=$(getconf CLK_TCK)

# "ID TICKS NAME" for every thread of the program, then "all TICKS process" for the whole
# process (exited threads included). Fields after the name: state is the first, utime and
# stime the 12th and 13th.
stat_ticks() {
  local line rest f
  line=$(cat "$1" 2>/dev/null) || return 1
  rest=${line##*) }
  read -r -a f <<<"$rest"
  echo $((f[11] + f[12]))
}
thread_ticks() {
  local task line name
  for task in /proc/"$PID"/task/*; do
    line=$(cat "$task/stat" 2>/dev/null) || continue
    name=${line#*(}
    name=${name%)*}
    echo "${task##*/} $(stat_ticks "$task/stat") ${name// /_}"
  done
  echo "all $(stat_ticks "/proc/$PID/stat") process"
}

# Over SECONDS: "WHOLE WINDOW" percentages and a line of the busiest threads.
measure() {
  local before after
  before=$(thread_ticks)
  sleep "$1"
  after=$(thread_ticks)
  awk -v hz="$hz" -v s="$1" -v main="$PID" '
    NR == FNR { t0[$1] = $2; next }
    { d = $2 - ($1 in t0 ? t0[$1] : 0); pct = d * 100 / (hz * s)
      if ($1 == "all") whole = pct; else if ($1 == main) window = pct
      if ($1 != "all" && d > 0) threads = threads sprintf(" %s:%.2f", $3, pct) }
    END { printf "%.2f %.2f%s\n", whole, window, threads }' \
    <(echo "$before") <(echo "$after")
}

run_one() {  # LABEL BIN
  local label=$1 bin=$2 title game
  start_program "$bin/vellara-chess-e2e" "$bin"
  wait_launcher 20
  hover 300 225
  xdotool click 1
  wait_window 1024 768 20
  sleep 2
  read -r tw tt tthreads < <(measure $((SECONDS_IDLE / 2)))
  click_at menu 1
  sleep 0.5
  click_at square e2
  sleep 0.3
  click_at square e4
  sleep 5  # the computer's 3 s, its slide, and the hand-back
  hover 980 400
  sleep 1
  read -r gw gt gthreads < <(measure "$SECONDS_IDLE")
  echo "$label title: window thread $tt % (whole process $tw %)"
  echo "$label game screen, player to move: whole process $gw % (window thread $gt %);" \
    "threads:$gthreads"
  key Escape
  key Escape
  click_at quit 2
  wait_exit 5
}

for ((round = 1; round <= ROUNDS; round++)); do
  echo "round $round, load average $(cut -d' ' -f1-3 /proc/loadavg)"
  run_one "ref" "$REF"
  run_one "new" "$NEW"
done
rm -rf "$SCREENS"
