#!/usr/bin/env bash
# bench/peers/peer_screens.sh BUILD_DIR OUT_DIR: screenshots of GNOME Chess and DreamChess
# (Debian's packages, installed here when missing) taken the same way as the game's own
# end-to-end screenshots: each program alone in a private 1024 x 768 virtual display, a game
# started, the screen captured; then a side-by-side sheet with the game's title, game and
# options screens from BUILD_DIR/e2e. Not part of the test run: it installs packages.
set -uo pipefail
BUILD=${1:?build folder}
OUT=${2:?output folder}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
screen=$here/../../tests/app/screen.py
mkdir -p "$OUT"

missing=()
for pkg in gnome-chess dreamchess xdotool x11-apps; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
if ((${#missing[@]})); then
  sudo=()
  ((EUID == 0)) || sudo=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" || exit 1
fi

n=187
while [[ -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
# Their engines (stockfish, dreamer) live in /usr/games.
export DISPLAY=:$n LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy PATH=/usr/games:$PATH
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$n ]] && break; sleep 0.1; done

# Runs a program, lets it settle, sends it keys, captures the whole display.
capture() {
  local name=$1 settle=$2 keys=$3
  shift 3
  HOME=$(mktemp -d) "$@" >"$OUT/$name.log" 2>&1 &
  local pid=$!
  sleep "$settle"
  for k in $keys; do
    xdotool key "$k"
    sleep 1
  done
  sleep 2
  "$screen" shot "$OUT/$name.png" 0 0 1024 768 || echo "peer_screens: no screenshot of $name" >&2
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}
capture gnome_chess 10 "" /usr/games/gnome-chess
capture dreamchess_title 10 "" /usr/games/dreamchess
capture dreamchess_game 10 "Return Return" /usr/games/dreamchess

/usr/bin/python3 - "$OUT" "$BUILD/e2e" <<'PY'
import os, sys
from PIL import Image, ImageDraw
out, e2e = sys.argv[1], sys.argv[2]
rows = [("Vellara Chess", [os.path.join(e2e, n) for n in ("11_title.png", "04_game.png", "12_options.png")]),
        ("GNOME Chess", [os.path.join(out, "gnome_chess.png")]),
        ("DreamChess", [os.path.join(out, n) for n in ("dreamchess_title.png", "dreamchess_game.png")])]
W, H, LABEL = 512, 384, 20
sheet = Image.new("RGB", (3 * W + 4 * 8, len(rows) * (H + LABEL + 8) + 8), (24, 20, 16))
draw = ImageDraw.Draw(sheet)
for r, (name, shots) in enumerate(rows):
    y = 8 + r * (H + LABEL + 8)
    draw.text((8, y), name, fill=(235, 220, 190))
    for c, path in enumerate(shots):
        if not os.path.exists(path):
            continue
        with Image.open(path) as im:
            im = im.convert("RGB")
            im.thumbnail((W, H))
            sheet.paste(im, (8 + c * (W + 8), y + LABEL))
sheet.save(os.path.join(out, "side_by_side.png"))
print("peer_screens:", os.path.join(out, "side_by_side.png"))
PY
