#!/usr/bin/env bash
# tests/fuzz/long_run.sh FUZZ_BUILD TARGET SECONDS LOG
# One long run of a fuzzer from FUZZ_BUILD/tests/fuzz on its corpus in this folder, niced,
# with the limits that scripts/test uses. New inputs go to a scratch folder, crashes to
# LOG's folder. The log ends with libFuzzer's final statistics.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$1 target=$2 seconds=$3 log=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/new" "$scratch/tmp"
start=$(date +%s)
status=0
TMPDIR=$scratch/tmp nice -n 10 "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$(dirname "$log")/$target-" \
  "$scratch/new" "$here/corpus/${target%_fuzz}" >"$log" 2>&1 || status=$?
echo "wall seconds: $(($(date +%s) - start)); exit status: $status; new inputs: $(ls "$scratch/new" | wc -l)" >>"$log"
exit "$status"
