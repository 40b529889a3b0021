#!/usr/bin/env bash
# pgn_readback.sh GAMES_TOOL: the test games' PGN read back by chess.js (readback.mjs), with
# the chess.js that scripts/bootstrap installs from the lock file beside it.
set -euo pipefail
here=$(cd "$(dirname "$0")/pgn_readback" && pwd)
if [[ ! -d $here/node_modules/chess.js ]]; then
  echo "pgn_readback: chess.js is not installed in $here; run scripts/bootstrap" >&2
  exit 1
fi
"$1" | node "$here/readback.mjs"
