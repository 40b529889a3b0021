#!/usr/bin/env bash
# check_layers_test.sh CHECK SRC: the check passes on SRC, and in small made-up trees it
# fails on each kind of include against the layers, naming the file and line.
set -u
check=$1
src=$2
. "$(dirname "${BASH_SOURCE[0]}")/../support/script_checks.sh"

"$check" "$src" >/dev/null || fail "the real tree breaks the layers"

tree() {  # a fresh made-up tree whose files keep to the layers
  rm -rf "$work/src"
  mkdir -p "$work/src/engine" "$work/src/game" "$work/src/ui" "$work/src/platform/window"
  printf '#pragma once\n' >"$work/src/engine/types.h"
  printf '#include "engine/types.h"\n#include <vector>\n' >"$work/src/game/board.h"
  printf '#include "game/board.h"\n#include "local_table.inc"\n' >"$work/src/ui/input.cpp"
  printf '#include <SDL.h>\n' >"$work/src/platform/window/sdl_events.cpp"
}

expect_refused() {  # FILE LINE WORD: the check fails and names FILE:LINE with WORD
  local out
  if out=$("$check" "$work/src" 2>&1); then
    fail "$1: the check passed"
    return
  fi
  grep -q "src/$1:$2: .*$3" <<<"$out" || fail "$1: the message was '$out'"
}

tree
"$check" "$work/src" >/dev/null || fail "a tree that keeps to the layers was refused"

tree
printf '#include "ui/input.h"\n' >>"$work/src/game/board.h"
expect_refused game/board.h 3 'game may not include "ui/input.h"'

tree
printf '// the timer\n#include "game/board.h"\n' >"$work/src/platform/window/sdl_timer1.h"
expect_refused platform/window/sdl_timer1.h 2 'platform/window may not include'

tree
printf '#include <SDL2/SDL.h>\n' >>"$work/src/ui/input.cpp"
expect_refused ui/input.cpp 3 'belongs to src/platform'

tree
mkdir -p "$work/src/extras"
printf '#include "engine/types.h"\n' >"$work/src/extras/thing.cpp"
if "$check" "$work/src" >/dev/null 2>&1; then fail "a folder outside the layers passed"; fi

finish "layer check"
