"""Draws the launcher's two controls in the wood-and-bronze look of the game's windows:
the start button and the full-screen box, each look a pattern of one image record that the
launcher blits in software over its picture. As the scene's buttons and rows, a control is
a dark walnut plate in a bronze frame (its caption cream) that lights up as a warm gold
plate under the mouse (its caption ink). The program writes the captions itself.

usage: launcher_art.py NAME OUTPUT --pack VELLARA_PACK [--sheet PNG]
NAME is one of:
  button  217 x 25 button in a 3-pixel margin: 0 normal, 1 hover, 2 pushed, 3 the focus
          ring (drawn over any of the others)
  box     137 x 17 plaque with the box at its left in a 3-pixel margin: 0 empty, 1 ticked,
          2 hover, 3 hover and ticked, 4 pressed, 5 pressed and ticked, 6 the focus ring

The sheet is kept as a PNG (beside OUTPUT or at --sheet) and packed with
"vellara-pack image" into an image record of 32-bit ARGB pixels.
"""

import sys

import numpy as np

import art
import interface_art
from interface_art import (BRONZE, BRONZE_DARK, GLASS, INK, IVORY, WALNUT_DARK, WALNUT_LIGHT,
                           bronze_frame, inner_shadow)

# The margin around each control holds its shadow, its glow and the box's focus ring.
MARGIN = 3
BUTTON_W, BUTTON_H = 217, 25
BOX_W, BOX_H = 137, 17
# The box's square, from the control's top-left.
WELL = (2, 2, 15, 15)
GOLD = (1.0, 0.86, 0.52)
# The lit plate: the gold of the scene's hovered buttons, a bright rim.
LIT_TOP = (0.93, 0.76, 0.42)
LIT = (0.78, 0.56, 0.24)
LIT_PRESSED = (0.86, 0.66, 0.32)
RIM_LIT = (1.0, 0.90, 0.66)


def lit(colour, factor):
    return tuple(min(1.0, c * factor) for c in colour)


def gold_plate(w, h, seed, top, bottom):
    """Gold lit from within: a gradient with the faintest grain of the wood under it."""
    grain = art.wood(w, h, seed, (1.0, 1.0, 1.0), (0.86, 0.86, 0.86), 9.0)
    return np.clip(art.gradient_y(h, w, top, bottom) * grain, 0, 1)


def glow(layer, shape, colour, radius, opacity):
    """A soft light around a shape, as from a lamp behind it."""
    layer.paint(colour, np.clip(art.blur(shape, radius) * 1.6, 0, 1) * (1.0 - shape), opacity)


def button_look(state):
    """state: normal, hover or pushed."""
    m = MARGIN
    w, h = BUTTON_W + 2 * m, BUTTON_H + 2 * m
    layer = art.Layer(w, h)
    outer = (m, m, m + BUTTON_W, m + BUTTON_H)
    inner = (m + 2, m + 2, m + BUTTON_W - 2, m + BUTTON_H - 2)
    body = art.rounded_rect(w, h, outer, 6)
    face = art.rounded_rect(w, h, inner, 4)
    if state == "hover":
        glow(layer, body, GOLD, 1.6, 0.55)
    elif state == "normal":
        layer.shadow(body, (1, 2), 1.2, 0.65)
    if state == "normal":
        wood = art.wood(w, h, 500, WALNUT_LIGHT, WALNUT_DARK, 9.0)
        # A rounded sheen: lighter above the middle, as the window's panel is.
        sheen = 1.12 - 0.30 * np.linspace(0.0, 1.0, h)[:, None]
        layer.paint(np.clip(wood * sheen[..., None], 0, 1), face)
    elif state == "hover":
        layer.paint(gold_plate(w, h, 500, LIT_TOP, LIT), face)
    else:
        # Pressed in: the light deeper, shaded from the top-left.
        layer.paint(gold_plate(w, h, 500, LIT_PRESSED, LIT), face)
        inner_shadow(layer, face, 1.5, 0.75)
    ring = bronze_frame(layer, outer, inner, 501, 6, 4)
    if state == "hover":
        layer.paint(RIM_LIT, ring, 0.45)
    elif state == "pushed":
        layer.paint(BRONZE_DARK, ring, 0.35)
    return layer.image()


def button_focus():
    """A fine gilt line inset in the face, like the one in the game's windows."""
    m = MARGIN
    w, h = BUTTON_W + 2 * m, BUTTON_H + 2 * m
    layer = art.Layer(w, h)
    box = (m + 4, m + 4, m + BUTTON_W - 4, m + BUTTON_H - 4)
    line = np.clip(art.rounded_rect(w, h, box, 3) - art.rounded_rect(
        w, h, (box[0] + 1, box[1] + 1, box[2] - 1, box[3] - 1), 2), 0, 1)
    layer.paint(GOLD, line, 0.85)
    return layer.image()


def button():
    cells = [button_look("normal"), button_look("hover"), button_look("pushed"), button_focus()]
    return art.sheet(cells, 1), (BUTTON_W + 2 * MARGIN, BUTTON_H + 2 * MARGIN), len(cells)


def tick_shape(w, h, left, top):
    """A check mark in the 13 x 13 square whose top-left is (left, top)."""
    pts = [(2.2, 6.6), (4.4, 6.6), (5.6, 8.6), (9.6, 2.0), (11.6, 2.0), (6.4, 11.0),
           (4.8, 11.0)]
    return art.polygon(w, h, [(left + x, top + y) for x, y in pts])


def box_look(state, ticked):
    """state: normal, hover or pressed."""
    m = MARGIN
    w, h = BOX_W + 2 * m, BOX_H + 2 * m
    layer = art.Layer(w, h)
    outer = (m, m, m + BOX_W, m + BOX_H)
    plaque = art.rounded_rect(w, h, outer, 4)
    if state == "hover":
        glow(layer, plaque, GOLD, 1.4, 0.45)
    else:
        layer.shadow(plaque, (1, 1), 1.0, 0.6)
    if state == "normal":
        layer.paint(art.wood(w, h, 510, WALNUT_LIGHT, WALNUT_DARK, 7.0), plaque)
    else:
        top = LIT_TOP if state == "hover" else LIT_PRESSED
        layer.paint(gold_plate(w, h, 510, top, LIT), plaque)
    trim = np.clip(plaque - art.rounded_rect(w, h, (m + 1.2, m + 1.2, m + BOX_W - 1.2,
                                                    m + BOX_H - 1.2), 3), 0, 1)
    layer.paint(art.shade(art.metal(h, w, 511, RIM_LIT if state == "hover" else BRONZE),
                          art.relief(trim, 0.8, 1.2)), trim, 1.0 if state == "hover" else 0.8)
    # The box itself: a small well of dark glass in a bronze rim.
    x0, y0, x1, y1 = (m + WELL[0], m + WELL[1], m + WELL[2], m + WELL[3])
    rim_outer = art.rounded_rect(w, h, (x0, y0, x1, y1), 2.5)
    well = art.rounded_rect(w, h, (x0 + 1.5, y0 + 1.5, x1 - 1.5, y1 - 1.5), 1.5)
    glass = {"normal": GLASS, "hover": (0.22, 0.13, 0.05), "pressed": (0.02, 0.01, 0.0)}[state]
    layer.paint(glass, well)
    inner_shadow(layer, well, 1.0, 0.7)
    rim = np.clip(rim_outer - well, 0, 1)
    layer.paint(art.shade(art.metal(h, w, 512, lit(BRONZE, 1.15 if state == "hover" else 1.0)),
                          art.relief(rim, 0.7, 1.4)), rim)
    if ticked:
        tick = tick_shape(w, h, x0, y0)
        layer.shadow(tick, (1, 1), 0.6, 0.8)
        layer.paint(art.shade(art.gradient_y(h, w, IVORY, GOLD), art.relief(tick, 0.8, 0.8)),
                    tick)
    return layer.image()


def box_focus():
    """A gilt line just outside the plaque."""
    m = MARGIN
    w, h = BOX_W + 2 * m, BOX_H + 2 * m
    layer = art.Layer(w, h)
    line = np.clip(art.rounded_rect(w, h, (m - 2, m - 2, m + BOX_W + 2, m + BOX_H + 2), 5)
                   - art.rounded_rect(w, h, (m - 1, m - 1, m + BOX_W + 1, m + BOX_H + 1), 4),
                   0, 1)
    layer.paint(INK, art.blur(line, 0.8), 0.5)
    layer.paint(GOLD, line, 0.9)
    return layer.image()


def box():
    cells = [box_look(state, ticked) for state in ("normal", "hover", "pressed")
             for ticked in (False, True)] + [box_focus()]
    return art.sheet(cells, 1), (BOX_W + 2 * MARGIN, BOX_H + 2 * MARGIN), len(cells)


MAKERS = {"button": button, "box": box}


def main():
    interface_art.run(MAKERS, __doc__)


if __name__ == "__main__":
    sys.exit(main())
