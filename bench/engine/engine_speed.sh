#!/usr/bin/env bash
# `vellara-engine bench` of this tree beside a reference commit, built side by side and run
# interleaved in one run: both times, the ratio and both node signatures.
#
#   bench/engine/engine_speed.sh [REF_COMMIT] [ROUNDS]
#
# REF_COMMIT (default 4e3d87d) is checked out in a git worktree under /tmp and built in
# release (the `vellara-engine` target only), as is this tree. Each round runs the
# reference, then this build. Two times are taken of each run: the bench's own total (wall
# clock, what `vellara-engine bench` prints) and the processor time of the whole process
# (user + system, which other work on a busy machine disturbs far less). Each is compared
# by its best (lowest) value over the rounds, with the median beside it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
ref=${1:-4e3d87d}
rounds=${2:-5}
source "$root/bench/lib/reference_build.sh"
ref_dir=$(reference_tree vellara-engine-ref "$ref") ||
  { echo "engine_speed.sh: no worktree for $ref" >&2; exit 1; }
echo "building $ref in $ref_dir and this tree ($(git -C "$root" rev-parse --short HEAD)$(
  git -C "$root" diff --quiet HEAD || echo ', with uncommitted changes'))"
build_release "$ref_dir" vellara-engine -DVELLARA_BUILD_TESTS=OFF -DVELLARA_BUILD_BENCH=OFF
build_release "$root" vellara-engine
ref_engine=$ref_dir/build/release/tools/engine/vellara-engine
our_engine=$root/build/release/tools/engine/vellara-engine

# Prints "TIME CPU SIGNATURE EVALUATIONS" of one bench run, and keeps its whole output.
run() {  # ENGINE OUTPUT_FILE
  local TIMEFORMAT='%U %S' cpu
  cpu=$({ time "$1" bench >"$2"; } 2>&1 | awk '{ print $1 + $2 }')
  awk -v cpu="$cpu" '/^total:/ { time = $7; evals = $5 } /^signature/ { sig = $2 }
       END { print time, cpu, sig, evals }' "$2"
}

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
ref_times=() our_times=() ref_cpus=() our_cpus=()
printf '%5s  %10s %10s %7s  %10s %10s %7s  %10s %10s\n' round "$ref s" "this s" ratio \
  "$ref cpu" "this cpu" ratio "$ref sig" "this sig"
for ((i = 1; i <= rounds; i++)); do
  read -r ref_s ref_cpu ref_sig ref_evals < <(run "$ref_engine" "$out/ref.$i")
  read -r our_s our_cpu our_sig our_evals < <(run "$our_engine" "$out/ours.$i")
  ref_times+=("$ref_s") our_times+=("$our_s") ref_cpus+=("$ref_cpu") our_cpus+=("$our_cpu")
  printf '%5d  %10.3f %10.3f %7.3f  %10.2f %10.2f %7.3f  %10s %10s\n' "$i" "$ref_s" "$our_s" \
    "$(echo "$our_s / $ref_s" | bc -l)" "$ref_cpu" "$our_cpu" "$(echo "$our_cpu / $ref_cpu" | bc -l)" \
    "$ref_sig" "$our_sig"
  if [[ $ref_sig != "$our_sig" || $ref_evals != "$our_evals" ]]; then
    echo "the searches differ: signature $ref_sig / $our_sig, evaluations $ref_evals / $our_evals"
    exit 1
  fi
done
# Every line of the bench but the timings must agree: nodes, evaluations and best lines.
strip() { sed -E 's/time +[0-9.]+ s +last step +[0-9.]+ s +nps +[0-9]+//; s/time [0-9.]+ s nps [0-9]+//' "$1"; }
if ! diff <(strip "$out/ref.1") <(strip "$out/ours.1") >/dev/null; then
  echo "the bench outputs differ beyond their timings:"
  diff <(strip "$out/ref.1") <(strip "$out/ours.1") || true
  exit 1
fi
stats() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { printf "%s %s\n", v[1], v[int((NR + 1) / 2)] }'; }
report() {  # WHAT REF_VALUES... -- OUR_VALUES...
  local what=$1 ref_values=() our_values=()
  shift
  while [[ $1 != -- ]]; do ref_values+=("$1") && shift; done
  shift
  our_values=("$@")
  read -r ref_best ref_median < <(stats "${ref_values[@]}")
  read -r our_best our_median < <(stats "${our_values[@]}")
  printf '%s, best of %d:   %s %.3f s, this %.3f s, ratio %.3f\n' "$what" "$rounds" "$ref" \
    "$ref_best" "$our_best" "$(echo "$our_best / $ref_best" | bc -l)"
  printf '%s, median of %d: %s %.3f s, this %.3f s, ratio %.3f\n' "$what" "$rounds" "$ref" \
    "$ref_median" "$our_median" "$(echo "$our_median / $ref_median" | bc -l)"
}
report "bench time" "${ref_times[@]}" -- "${our_times[@]}"
report "process CPU" "${ref_cpus[@]}" -- "${our_cpus[@]}"
echo "signature $our_sig (both), evaluations $our_evals (both); the best lines agree"
echo "load average at the end: $(cut -d ' ' -f 1-3 /proc/loadavg)"
