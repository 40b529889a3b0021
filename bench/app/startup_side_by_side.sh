#!/usr/bin/env bash
# startup_side_by_side.sh ROUNDS REF...: the start-up a player sees, this tree against one or
# more reference commits, built side by side and started in turn in one run.
#
# Each REF is checked out in a git worktree under /tmp (kept for the next run) and its
# vellara-chess-e2e and vellara-scene-points are built in release there, with this tree's
# render cache; this tree's are built too. Each round starts every build once, the order
# turning from round to round, in the same virtual X display (Xvfb, Mesa's llvmpipe, SDL's
# dummy audio). A start: the program with its start-up trace (VELLARA_TRACE_LOG); the
# launcher waited for as a person sees it (its window and its picture, by xdotool and
# screenshots); the pointer on its start button, a click; the first title frame waited for;
# Esc, "quit", the end. Without DISPLAY it runs itself under tests/gfx/with_display.sh.
# With BUSY=N in the environment, N busy loops at normal priority keep the cores occupied
# with other work for the whole run.
#
# Per start it prints, in milliseconds:
#   launcher   start to launcher drawn (the trace; its clock starts with the program's
#              static initialisation, after the dynamic loader)
#   title      launcher closed (the click) to the first title frame (the trace)
#   cpu_title  processor time of the whole process (user + system, /proc/PID/stat, in
#              10 ms ticks) from just before the click to the first title frame
#   cpu_all    processor time of the whole process from its start to the first title frame
#   others     processor time the rest of the machine used during that start, in percent of
#              all cores (/proc/stat, less this process)
#   ready      whether the content read ahead was done when the display was made (this
#              tree's trace; "-" for a build without it)
#   step       the longest step of making the scene's display ahead while the launcher is
#              up, from the launcher drawn on (this tree's trace): the launcher answers no
#              event during a step, so a click then waits at most that long; "-" without
# and at the end, per build, the range (least – most) and the median of each figure, with
# the load averages before and after the run, and the time `--version` takes (the loading
# of the program before its clock starts), best of five.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
if [[ -z ${DISPLAY:-} ]]; then
  exec "$root/tests/gfx/with_display.sh" "$0" "$@"
fi
ROUNDS=${1:?rounds} && shift
(($# > 0)) || { echo "startup_side_by_side.sh: name at least one reference commit" >&2; exit 2; }

source "$root/bench/lib/reference_build.sh"
build() { build_release "$1" "vellara-chess-e2e vellara-scene-points"; }

names=() bins=() points=()
for ref in "$@"; do
  hash=$(git -C "$root" rev-parse --short "$ref") || exit 2
  tree=$(reference_tree vellara-startup-ref "$hash") ||
    { echo "startup_side_by_side.sh: no worktree for $ref" >&2; exit 1; }
  echo "building $hash in $tree" >&2
  build "$tree" || { echo "startup_side_by_side.sh: $hash did not build" >&2; exit 1; }
  names+=("$hash") bins+=("$tree/build/release/bin")
  points+=("$tree/build/release/tests/app/vellara-scene-points")
done
echo "building this tree" >&2
build "$root" || { echo "startup_side_by_side.sh: this tree did not build" >&2; exit 1; }
names+=("this") bins+=("$root/build/release/bin")
points+=("$root/build/release/tests/app/vellara-scene-points")

SCREENS=$(mktemp -d)
source "$root/tests/app/e2e_lib.sh"
busy=()
finish() {
  stop_program
  local p
  for p in "${busy[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${busy[@]}"; do wait "$p" 2>/dev/null; done
  rm -rf "$SCREENS"
}
trap finish EXIT
# The program's standard error (e2e_lib.sh opens /dev/stderr afresh, which would cut short
# a log file that this script's own standard error goes to).
export ERRORS=$SCREENS/stderr.txt
trace=$SCREENS/trace.txt
hz=$(getconf CLK_TCK)
cores=$(nproc)

ticks() { awk '{print $14 + $15}' "/proc/$PID/stat" 2>/dev/null; }
# All cores' busy and total jiffies from /proc/stat.
machine() { awk '/^cpu / {print $2 + $3 + $4 + $7 + $8 + $9, $2 + $3 + $4 + $5 + $6 + $7 + $8 + $9}' /proc/stat; }
stage() { awk -v name="$1" '$1 == "stage" { $1 = ""; t = $NF; $NF = ""; gsub(/^ +| +$/, "");
  if ($0 == name) { print t; exit } }' "$trace"; }

# One start of build I; prints "launcher title cpu_title cpu_all others ready".
measure() {
  local i=$1 busy0 total0 busy1 total1 before after
  rm -f "$trace"
  export VELLARA_TRACE_LOG=$trace
  read -r busy0 total0 < <(machine)
  start_program "${bins[$i]}/vellara-chess-e2e" "${bins[$i]}"
  wait_launcher 20
  hover 300 225
  before=$(ticks)
  xdotool click 1
  local deadline=$(($(now_ms) + 20000))
  until grep -q '^stage first frame ' "$trace" 2>/dev/null; do
    (($(now_ms) < deadline)) || fail "${names[$i]}: no title frame within 20 s"
    sleep 0.005
  done
  after=$(ticks)
  read -r busy1 total1 < <(machine)
  unset VELLARA_TRACE_LOG
  local closed launcher first ready="-"
  closed=$(stage 'launcher closed') launcher=$(stage 'launcher drawn') first=$(stage 'first frame')
  grep -q '^stage content read ahead ' "$trace" && ready=yes
  grep -q '^stage content still being read ' "$trace" && ready=no
  local step
  step=$(awk '$1 == "stage" && ($2 " " $3 == "launcher drawn" || $2 " " $3 == "made ahead,") {
      t = $NF; if (seen && t - last > most) most = t - last; last = t; seen = 1
    } END { print (seen > 0 && most != "") ? most : "-" }' "$trace")
  # The rest of the machine: all busy jiffies less this process's, over the start.
  local others=$(((busy1 - busy0 - after) * 100 / ((total1 - total0) > 0 ? (total1 - total0) : 1)))
  ((others < 0)) && others=0
  POINTS=${points[$i]}
  wait_window 1024 768 10
  key Escape
  sleep 0.3
  click_at quit 2
  wait_exit 10
  echo "$launcher $((first - closed)) $(((after - before) * 1000 / hz)) $((after * 1000 / hz)) $others $ready $step"
}

version_ms() {  # best of five runs of `--version`
  local best=999999 k t0 t1
  for k in 1 2 3 4 5; do
    t0=$(date +%s%N)
    "$1/vellara-chess-e2e" --version >/dev/null 2>&1
    t1=$(date +%s%N)
    (((t1 - t0) / 1000000 < best)) && best=$(((t1 - t0) / 1000000))
  done
  echo "$best"
}

for ((k = 0; k < ${BUSY:-0}; k++)); do
  bash -c 'while :; do :; done' &
  busy+=($!)
done
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg); $cores cores; ${BUSY:-0} busy loops"
printf '%-6s %-8s %9s %6s %10s %8s %7s %6s %5s\n' round build launcher title cpu_title cpu_all \
  others ready step
results=$SCREENS/results.txt
: >"$results"
n=${#names[@]}
for ((r = 1; r <= ROUNDS; r++)); do
  for ((k = 0; k < n; k++)); do
    i=$(((k + r) % n))
    line=$(measure "$i") || exit 1
    printf '%-6s %-8s %9s %6s %10s %8s %6s%% %6s %5s\n' "$r" "${names[$i]}" $line
    echo "${names[$i]} $line" >>"$results"
  done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "per build: least – most (median), milliseconds; others in percent of all cores"
for ((i = 0; i < n; i++)); do
  summary=$(awk -v b="${names[$i]}" '$1 == b {
      for (f = 2; f <= 6; f++) v[f, ++c[f]] = $f
      if ($8 != "-") v[8, ++c[8]] = $8
    }
    function med(f,   m, j, k, t, a) {
      m = c[f]
      for (j = 1; j <= m; j++) a[j] = v[f, j]
      for (j = 2; j <= m; j++) for (k = j; k > 1 && a[k - 1] > a[k]; k--) { t = a[k]; a[k] = a[k - 1]; a[k - 1] = t }
      return a[1] " – " a[m] " (" (m % 2 ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2) ")"
    }
    END {
      printf "launcher %s | title %s | cpu_title %s | cpu_all %s | others %s", med(2), med(3), med(4), med(5), med(6)
      if (c[8] > 0) printf " | step %s", med(8)
    }' "$results")
  echo "${names[$i]}: $summary | --version $(version_ms "${bins[$i]}") ms"
done
