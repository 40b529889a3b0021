#!/usr/bin/env bash
# library_readback.sh GAMES_TOOL: the test games appended to a library in a scratch folder,
# then the whole file read back by chess.js (pgn_readback/library_readback.mjs).
set -euo pipefail
here=$(cd "$(dirname "$0")/pgn_readback" && pwd)
if [[ ! -d $here/node_modules/chess.js ]]; then
  echo "library_readback: chess.js is not installed in $here; run scripts/bootstrap" >&2
  exit 1
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$1" "$scratch" >"$scratch/expected.jsonl"
node "$here/library_readback.mjs" "$scratch/games.pgn" <"$scratch/expected.jsonl"
