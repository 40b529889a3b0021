#!/usr/bin/env bash
# The best variant's ghosts in a game-screen frame, side by side with the same frame
# without them, in one run:
#   1. instructions per frame on the recording renderer (callgrind over 300 frames each;
#      the setup is the same, so the difference over the frames is the ghosts' own work);
#   2. time per frame on the recording renderer and through OpenGL (under Xvfb: Mesa's
#      llvmpipe), five repetitions interleaved at random so that the machine's load falls
#      on both alike.
#
#   bench/ui/ghost_frame_bench.sh [path/to/ui_bench]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
bench=${1:-$root/build/release/bench/ui/ui_bench}
[[ -x $bench ]] || cmake --build "$root/build/release" --target ui_bench >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

count() {
  valgrind --tool=callgrind --callgrind-out-file="$out/cg.$1" "$bench" \
    --benchmark_filter="BM_GameFrameRecordingFixed/$1" >/dev/null 2>"$out/log.$1"
  local render
  render=$(callgrind_annotate --inclusive=yes "$out/cg.$1" 2>/dev/null |
    awk '/vellara::DeviceRender\(/ && !done {gsub(",", "", $1); print $1; done = 1}')
  echo "$(awk '/^summary:/ {print $2}' "$out/cg.$1") $render"
}
read -r without without_render < <(count 0)
read -r with with_render < <(count 1)
echo "instructions over 300 frames (whole run): without ghosts $without, with ghosts $with"
echo "DeviceRender per frame: without ghosts $((without_render / 300)), with ghosts $((with_render / 300))"
echo "the ghosts' cost per frame: $(((with - without) / 300)) instructions"

echo "time per frame, median of 5 interleaved repetitions, load: $(cut -d' ' -f1-3 /proc/loadavg)"
"$root/tests/gfx/with_display.sh" "$bench" --benchmark_filter='BM_GameFrame(Recording|OpenGl)/' \
  --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep -E '_median'
