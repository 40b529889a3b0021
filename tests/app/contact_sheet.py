#!/usr/bin/env python3
"""contact_sheet.py FOLDER OUT.png: every screenshot (*.png) in FOLDER, in name order, as a
thumbnail with its name under it, on one sheet that a reviewer opens as one picture."""
import os
import sys

from PIL import Image, ImageDraw

THUMB_W, THUMB_H, LABEL_H, COLUMNS, GAP = 256, 192, 16, 6, 8


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder, out = sys.argv[1], sys.argv[2]
    # Names starting with a dot are the tests' own reference frames, not screenshots.
    names = sorted(n for n in os.listdir(folder)
                   if n.endswith(".png") and not n.startswith(".")
                   and n != os.path.basename(out))
    if not names:
        sys.exit("contact_sheet: no screenshots in " + folder)
    rows = (len(names) + COLUMNS - 1) // COLUMNS
    cell_w, cell_h = THUMB_W + GAP, THUMB_H + LABEL_H + GAP
    sheet = Image.new("RGB", (COLUMNS * cell_w + GAP, rows * cell_h + GAP), (24, 20, 16))
    draw = ImageDraw.Draw(sheet)
    for i, name in enumerate(names):
        x = GAP + (i % COLUMNS) * cell_w
        y = GAP + (i // COLUMNS) * cell_h
        try:
            with Image.open(os.path.join(folder, name)) as shot:
                shot = shot.convert("RGB")
                shot.thumbnail((THUMB_W, THUMB_H))
                sheet.paste(shot, (x + (THUMB_W - shot.width) // 2, y))
        except OSError:
            draw.rectangle((x, y, x + THUMB_W - 1, y + THUMB_H - 1), outline=(200, 60, 60))
        draw.text((x, y + THUMB_H + 2), name[:-4][:40], fill=(235, 220, 190))
    sheet.save(out, optimize=True)
    print(f"contact_sheet: {len(names)} screenshots in {out}")


if __name__ == "__main__":
    main()
