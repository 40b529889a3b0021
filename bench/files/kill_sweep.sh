#!/usr/bin/env bash
# bench/files/kill_sweep.sh [BUILD] [ROUNDS] [MODES...]: a writer (vellara-file-writer)
# killed with SIGKILL at a random moment, ROUNDS times (200) for each mode, each round
# going on from the file the last one left; after every kill the file must be one whole
# version (replace) or whole records in order (append). The game's writers (replace,
# append) are run side by side with the plain in-place writes they replace (plain-replace,
# plain-append), which show that the sweep does catch a torn file. Prints one line per
# mode; fails when a mode of the game's own left a torn file. CI runs a sample of the game's
# own modes (ctest: kill_sweep_sample).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$root/build/release}
rounds=${2:-200}
shift $(($# < 2 ? $# : 2))
modes=("$@")
((${#modes[@]})) || modes=(replace plain-replace append plain-append)
writer=$build/tests/files/vellara-file-writer
[[ -x $writer ]] || { echo "kill_sweep: build $writer first" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
printf '%-14s %7s %6s %6s %10s %11s\n' mode rounds whole torn "file (KiB)" "temporaries"
for mode in "${modes[@]}"; do
  dir=$scratch/$mode
  mkdir "$dir"
  file=$dir/target
  check=check-${mode#plain-}
  torn=0
  for ((round = 0; round < rounds; ++round)); do
    "$writer" "$mode" "$file" 2>/dev/null &
    pid=$!
    # A random moment within the first 0 to 60 ms of the writer's life.
    sleep "$(printf '0.%03d' $((RANDOM % 60)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if ! "$writer" "$check" "$file"; then
      torn=$((torn + 1))
      # Start the next round from a whole file again.
      rm -f "$file"
    fi
  done
  size=$(($(stat -c %s "$file" 2>/dev/null || echo 0) / 1024))
  temporaries=$(find "$dir" -name '.*.tmp' | wc -l)
  printf '%-14s %7d %6d %6d %10d %11d\n' "$mode" "$rounds" $((rounds - torn)) "$torn" "$size" \
    "$temporaries"
  if [[ $mode != plain-* ]] && ((torn > 0)); then status=1; fi
done
exit $status
