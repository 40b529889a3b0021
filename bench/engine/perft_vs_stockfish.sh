#!/usr/bin/env bash
# Leaves per second of `vellara-engine perft` beside Debian's Stockfish (`go perft`), on the
# same positions and depths, in one run. Counts differ a little where en passant or
# castling rights come in (the game knows no en passant and castles from the board);
# compare the rates.
#
#   bench/engine/perft_vs_stockfish.sh [path/to/vellara-engine] [ROUNDS]
#
# Each position is run ROUNDS times (default 3) by each program in turn, and each program's
# best round counts. Two times are taken of every run: wall clock (start-up included) and
# the processor time of the process (user + system), which other work on a busy machine
# disturbs far less; the rates and the ratio are given for both.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
engine=${1:-$root/build/release/tools/engine/vellara-engine}
rounds=${2:-3}
if [[ ! -x $engine ]]; then
  "$root/scripts/build" release >/dev/null
fi
stockfish=$(command -v stockfish || echo /usr/games/stockfish)
if [[ ! -x $stockfish ]]; then
  sudo=()
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq stockfish >/dev/null
  stockfish=$(command -v stockfish || echo /usr/games/stockfish)
fi

positions=(
  "6|rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1|start"
  "5|r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1|kiwipete"
  "5|r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10|symmetric"
  "5|r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1|promotions"
)

# Runs a command and prints "WALL CPU" seconds, its output going to the file given.
timed() {  # OUTPUT_FILE COMMAND...
  local out=$1 TIMEFORMAT='%R %U %S'
  shift
  { time "$@" >"$out"; } 2>&1 | awk '{ print $1, $2 + $3 }'
}
ours_run() { "$engine" perft "$depth" "$fen"; }
sf_run() { printf 'position fen %s\ngo perft %s\nquit\n' "$fen" "$depth" | "$stockfish"; }
best() { printf '%s\n' "$@" | sort -g | head -n 1; }
rate() { echo "$1 / $2" | bc -l; }

scratch=$(mktemp)
trap 'rm -f "$scratch"' EXIT
printf '%-11s %5s %12s %12s %9s %9s %12s %12s %9s %9s %7s %7s\n' position depth ours_leaves \
  sf_leaves ours_s sf_s ours_lps sf_lps ours_cpu sf_cpu ratio cpu_ratio
total_ours=0 total_sf=0 total_ours_s=0 total_sf_s=0 total_ours_cpu=0 total_sf_cpu=0
for entry in "${positions[@]}"; do
  IFS='|' read -r depth fen name <<<"$entry"
  ours_walls=() ours_cpus=() sf_walls=() sf_cpus=()
  for ((round = 0; round < rounds; round++)); do
    read -r wall cpu < <(timed "$scratch" ours_run)
    ours=$(tail -n 1 "$scratch" | awk '{print $2}')
    ours_walls+=("$wall") ours_cpus+=("$cpu")
    read -r wall cpu < <(timed "$scratch" sf_run)
    sf=$(awk '/Nodes searched/ {print $3}' "$scratch")
    sf_walls+=("$wall") sf_cpus+=("$cpu")
  done
  ours_s=$(best "${ours_walls[@]}") ours_cpu=$(best "${ours_cpus[@]}")
  sf_s=$(best "${sf_walls[@]}") sf_cpu=$(best "${sf_cpus[@]}")
  printf '%-11s %5s %12s %12s %9.3f %9.3f %12.0f %12.0f %9.3f %9.3f %7.2f %7.2f\n' "$name" "$depth" \
    "$ours" "$sf" "$ours_s" "$sf_s" "$(rate "$ours" "$ours_s")" "$(rate "$sf" "$sf_s")" "$ours_cpu" \
    "$sf_cpu" "$(echo "$(rate "$ours" "$ours_s") / $(rate "$sf" "$sf_s")" | bc -l)" \
    "$(echo "$(rate "$ours" "$ours_cpu") / $(rate "$sf" "$sf_cpu")" | bc -l)"
  total_ours=$((total_ours + ours)) total_sf=$((total_sf + sf))
  total_ours_s=$(echo "$total_ours_s + $ours_s" | bc -l) total_sf_s=$(echo "$total_sf_s + $sf_s" | bc -l)
  total_ours_cpu=$(echo "$total_ours_cpu + $ours_cpu" | bc -l)
  total_sf_cpu=$(echo "$total_sf_cpu + $sf_cpu" | bc -l)
done
printf 'suite, wall clock: ours %.0f leaves/s, Stockfish %.0f leaves/s, ratio %.2f\n' \
  "$(rate "$total_ours" "$total_ours_s")" "$(rate "$total_sf" "$total_sf_s")" \
  "$(echo "$(rate "$total_ours" "$total_ours_s") / $(rate "$total_sf" "$total_sf_s")" | bc -l)"
printf 'suite, processor time: ours %.0f leaves/s, Stockfish %.0f leaves/s, ratio %.2f\n' \
  "$(rate "$total_ours" "$total_ours_cpu")" "$(rate "$total_sf" "$total_sf_cpu")" \
  "$(echo "$(rate "$total_ours" "$total_ours_cpu") / $(rate "$total_sf" "$total_sf_cpu")" | bc -l)"
echo "best of $rounds rounds each; load average at the end: $(cut -d ' ' -f 1-3 /proc/loadavg)"
