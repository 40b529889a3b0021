#!/usr/bin/env bash
# Levels of the music and sound effects, a reference commit's beside this tree's.
#
# usage: bench/audio/levels.sh [REF]   (REF defaults to main)
#
# Checks REF out in a git worktree under /tmp, builds the audio content (target
# content_audio) there and in this tree's build/release, and prints bench/audio/levels.py's
# table of both: DC offset, sample and true peak, EBU R128 integrated loudness, loudness
# range and momentary loudness, with sox's and ffmpeg's own readings beside them.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=bench/lib/reference_build.sh
source "$root/bench/lib/reference_build.sh"
ref=${1:-main}
python=/usr/bin/python3
[[ -x $python ]] || python=python3

# ffmpeg's ebur128 is the cross-check of the loudness measurement: the bench installs it
# when it is missing (the test run does not need it).
if ! command -v ffmpeg >/dev/null; then
  sudo=()
  ((EUID == 0)) || sudo=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends ffmpeg ||
    echo "levels.sh: ffmpeg could not be installed; its column is left out" >&2
fi

tree=$(reference_tree vellara-levels "$ref")
echo "building the audio content of $ref in $tree and of this tree" >&2
build_release "$tree" content_audio
build_release "$root" content_audio
extra=()
command -v ffmpeg >/dev/null && extra+=(--ffmpeg)
"$python" -B "$root/bench/audio/levels.py" --sox "${extra[@]}" \
  "$(git -C "$root" rev-parse --short "$ref")=$tree/build/release" \
  "this=$root/build/release"
