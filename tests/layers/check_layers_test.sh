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

# State kept in file-scope objects, and pixels in game control.
tree
printf 'namespace v {\nnamespace {\nint moves = 0;\n}  // namespace\n}\n' >"$work/src/game/board.cpp"
expect_refused game/board.cpp 3 'moves is a mutable object at namespace scope'

tree
printf 'int Count() {\n  static int calls = 0;\n  return ++calls;\n}\n' >"$work/src/ui/input.cpp"
expect_refused ui/input.cpp 2 'calls is a mutable object at function-local static'

tree
printf 'struct S {\n  static inline int shared = 0;\n};\nthread_local S* current = nullptr;\n' \
  >"$work/src/engine/random.cpp"
expect_refused engine/random.cpp 4 'current is a mutable object'

tree
printf 'struct Slide {\n  Point SlidePixel;\n};\n' >>"$work/src/game/board.h"
expect_refused game/board.h 4 "game control names 'Point'"

tree  # constants, members, locals, functions and comments are all fine
cat >"$work/src/game/board.cpp" <<'CODE'
// The slide's pixels belong to the scene.
#include "game/board.h"
namespace v {
namespace {
constexpr int kSquares = 64;
const char* const kName = "board";
const int kTable[] = {1, 2};
struct Counter {
  int count = 0;
  void Add() { ++count; }
};
}  // namespace
int Squares(int x) {
  static const int kCached = x;
  static constexpr int kTwice[] = {2};
  int total = kSquares + kCached + kTwice[0];
  for (int i = 0; i < 2; ++i) total += kTable[i];
  auto f = [&] { return total; };
  return f() + static_cast<int>(sizeof(kName));
}
std::string Text(int square);
}  // namespace v
CODE
"$check" "$work/src" >/dev/null || fail "constants, members and locals were refused: $("$check" "$work/src" 2>&1)"

tree
mkdir -p "$work/src/extras"
printf '#include "engine/types.h"\n' >"$work/src/extras/thing.cpp"
if "$check" "$work/src" >/dev/null 2>&1; then fail "a folder outside the layers passed"; fi

finish "layer check"
