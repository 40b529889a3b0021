"""Finishes the icon renders into the desktop's icon theme folders.

usage: icons.py RENDERS OUTPUT_DIR SIZE...

RENDERS holds knight_SIZE.png from render_icon.py. Writes
OUTPUT_DIR/SIZExSIZE/apps/vellara-chess.png for each SIZE, the hicolor theme's layout.
Sizes up to SMALL_MAX get a dark outline one pixel wide and stronger shading: at those
sizes the ivory figure would otherwise fade into light panels and its modelling into a
flat blur.
"""

import os
import sys

import numpy as np

import imaging

SMALL_MAX = 32
OUTLINE = (0.16, 0.11, 0.07)
NAME = "vellara-chess.png"


def dilate(alpha):
    """Each pixel's largest alpha among itself and its eight neighbours."""
    h, w = alpha.shape
    padded = np.pad(alpha, 1)
    return np.max([padded[dy:dy + h, dx:dx + w] for dy in range(3) for dx in range(3)], axis=0)


def finish_small(rgba):
    out = rgba.copy()
    alpha = rgba[..., 3]
    # Crisper edges: the half-covered rim pixels become solid or clear.
    out[..., 3] = np.clip((alpha - 0.3) / 0.4, 0, 1)
    # Stretch the shading around the figure's mean brightness.
    opaque = out[..., 3] > 0.5
    if opaque.any():
        mean = rgba[..., :3][opaque].mean(axis=0)
        out[..., :3] = np.clip((rgba[..., :3] - mean) * 1.6 + mean, 0, 1)
    ring = np.zeros_like(out)
    ring[..., :3] = OUTLINE
    ring[..., 3] = dilate(out[..., 3])
    return imaging.over(ring, out)


def finish(rgba, size):
    if rgba.shape[:2] != (size, size):
        raise SystemExit("icons: render of size %d is %dx%d" % (size, rgba.shape[1],
                                                                   rgba.shape[0]))
    if size <= SMALL_MAX:
        rgba = finish_small(rgba)
    return imaging.bleed(rgba)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    renders, out_dir = sys.argv[1:3]
    for size in (int(s) for s in sys.argv[3:]):
        icon = finish(imaging.load(os.path.join(renders, "knight_%d.png" % size)), size)
        folder = os.path.join(out_dir, "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        imaging.save(icon, os.path.join(folder, NAME))


if __name__ == "__main__":
    main()
