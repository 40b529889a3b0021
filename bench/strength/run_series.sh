#!/usr/bin/env bash
# The rating series: each pairing of the plan below, in rounds of ROUND games, until each
# has its target number of games. Games go to bench/strength/games/<pairing>.pgn; a run
# resumes where the PGN files stand, so a long series can span sessions. One match at a time
# (a match against Stockfish is two processes), niced by 10.
#
#   bench/strength/run_series.sh [path/to/strength_match] [ROUND]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
match=${1:-$root/build/release/bench/strength/strength_match}
round=${2:-10}
games=$root/bench/strength/games
mkdir -p "$games"

# pairing file, player A, player B, target games, extra options
plan=(
  "hard-sf2000|level:Hard|sf:2000|30|"
  "beginner-learner|level:Beginner|level:Learner|30|--threads 2"
  "master-sf2100|level:Master|sf:2100|60|"
  "expert-sf2200|level:Expert|sf:2200|30|"
  "club-sf1900|level:Club|sf:1900|30|"
  "learner-novice|level:Learner|level:Novice|30|--threads 2"
  "medium-sf1350|level:Medium|sf:1350|60|"
  "casual-medium|level:Casual|level:Medium|30|--threads 2"
  "easy-casual|level:Easy|level:Casual|30|--threads 2"
  "novice-easy|level:Novice|level:Easy|30|--threads 2"
  "beginner-novice|level:Beginner|level:Novice|30|--threads 2"
  "oldhard-sf1350|old:steps:3|sf:1350|20|"
  "oldeasy-beginner|old:steps:1|level:Beginner|20|--threads 2"
  "oldtime3-sf1350|old:seconds:3|sf:1350|10|"
)

played() { [[ -f $1 ]] && grep -c '^\[Round ' "$1" || echo 0; }

while :; do
  progress=0
  for entry in "${plan[@]}"; do
    IFS='|' read -r name a b target extra <<<"$entry"
    pgn=$games/$name.pgn
    done_games=$(played "$pgn")
    ((done_games < target)) || continue
    count=$((target - done_games < round ? target - done_games : round))
    # shellcheck disable=SC2086
    nice -n 10 "$match" "$a" "$b" --games "$count" --first "$done_games" --pgn "$pgn" $extra
    progress=1
  done
  ((progress)) || break
done
echo "series complete"
