"""Letters the launcher's render and writes the 630 x 360 JPEG built into the program, and
lists where each figure stands in it.

usage: launcher.py RENDER FIGURE_MASK FONT OUTPUT_JPG OUTPUT_FIGURES

FIGURE_MASK is the same view with only the figures drawn, each in a flat level of its own
over black. OUTPUT_FIGURES gets one line per figure that shows: the left, top, right and
bottom (the last two exclusive) of its visible pixels, so that a test can tell whether a
control covers a figure's head.
"""

import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

# The launcher's controls: start button and full-screen box (x, y, width, height). Their
# looks are opaque plaques; a soft shade around them sets them off from the board.
CALM = [(205, 213, 217, 25), (245, 312, 137, 17)]


def figure_boxes(mask_path):
    levels = np.asarray(Image.open(mask_path).convert("RGB"))[..., 0]
    boxes = []
    for level in np.unique(levels):
        if level == 0:
            continue
        ys, xs = np.nonzero(levels == level)
        boxes.append((int(xs.min()), int(ys.min()), int(xs.max()) + 1, int(ys.max()) + 1))
    return sorted(boxes)


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    render, figure_mask, font_path, output, figures = sys.argv[1:]
    with open(figures, "w", encoding="ascii") as f:
        f.write("# left top right bottom of each figure in the launcher's picture\n")
        for box in figure_boxes(figure_mask):
            f.write("%d %d %d %d\n" % box)
    im = Image.open(render).convert("RGB")
    w, h = im.size
    # Darken softly behind the controls so they stand on a quiet ground.
    mask = Image.new("L", im.size, 0)
    draw = ImageDraw.Draw(mask)
    for x, y, bw, bh in CALM:
        draw.rectangle((x - 16, y - 8, x + bw + 16, y + bh + 8), fill=120)
    mask = mask.filter(ImageFilter.GaussianBlur(12))
    im = Image.composite(Image.new("RGB", im.size, (12, 9, 7)), im, mask)
    font = ImageFont.truetype(font_path, 64)
    text = "Vellara Chess"
    layer = Image.new("L", im.size, 0)
    ld = ImageDraw.Draw(layer)
    box = ld.textbbox((0, 0), text, font=font)
    x = (w - (box[2] - box[0])) // 2 - box[0]
    y = 34 - box[1]
    ld.text((x, y), text, font=font, fill=255)
    shadow = layer.filter(ImageFilter.GaussianBlur(5))
    im = Image.composite(Image.new("RGB", im.size, (0, 0, 0)), im,
                         Image.eval(shadow, lambda v: int(v * 0.9)))
    t = np.clip((np.arange(h)[:, None, None] - (y + box[1])) / max(1, box[3] - box[1]), 0, 1)
    gold = (np.array([255, 232, 160]) * (1 - t) + np.array([176, 112, 38]) * t)
    gold = np.broadcast_to(gold, (h, w, 3)).astype(np.uint8)
    im = Image.composite(Image.fromarray(gold, "RGB"), im, layer)
    im.save(output, "JPEG", quality=92, optimize=True)


if __name__ == "__main__":
    main()
