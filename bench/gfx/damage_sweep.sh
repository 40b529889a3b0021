#!/usr/bin/env bash
# bench/gfx/damage_sweep.sh [BUILD]: the full single-byte damage sweep of the built archive
# (BUILD defaults to build/release, which must be built): every byte of the file header,
# the directory and each record header, and 85 positions spread over each record's
# payload, each damaged and loaded whole through the game's loader on the recording
# renderer. CI runs a sample of the same positions (ctest: content_damage_sweep). Prints
# the counts; fails when any position broke a rule (see tests/content/damage_sweep.cpp).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$root/build/release}
exec nice -n 10 "$build/tests/content/vellara-damage-sweep" "$build/bin/vellara.dat" \
  "$build/bin/vellara.def" --stride 1 --payload 85
