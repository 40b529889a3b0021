"""Renders the program icon's figure, the Blondes' knight, once for each icon size.

usage: render_icon.py SCENE GEOMETRY OUTPUT_DIR SIZE...

Writes OUTPUT_DIR/knight_SIZE.png for each SIZE: the figure rendered at that size with
the portraits' camera, so every size is drawn by POV-Ray at its own pixels rather than
scaled down from a large picture. Sizes up to SIDE_VIEW_MAX show the knight in profile
from a lower camera: its head and mane then form one plain silhouette that still reads
at 16 pixels. A small probe render finds the figure's extent first, so each render fills
its square up to a margin of one sixteenth of the size (at least one pixel).
"""

import argparse
import math
import os

import numpy as np

import board_camera
import imaging
import povray

KNIGHT, BLONDES = 2, 1
SIDE_VIEW_MAX = 24
# The probe frame: a square this many model units wide around CENTRE, enough for any
# figure (the king, the tallest, is 10 units).
PROBE_PIXELS, PROBE_SPAN, CENTRE = 192, 16.0, (0.0, 5.0, 0.0)


def camera_axes(elevation, azimuth):
    e, a = math.radians(elevation), math.radians(azimuth)
    forward = (math.sin(a) * math.cos(e), -math.sin(e), math.cos(a) * math.cos(e))
    right = (math.cos(a), 0.0, -math.sin(a))
    up = (math.sin(e) * math.sin(a), math.cos(e), math.sin(e) * math.cos(a))
    return forward, right, up


def frame_include(centre, span, view_azimuth, axes):
    forward, right, up = axes
    location = [centre[i] - 100.0 * forward[i] for i in range(3)]

    def vec(v, k=1.0):
        return "<%.9f, %.9f, %.9f>" % tuple(c * k for c in v)
    return ("#declare ViewAzimuth = %.6f;\n"
            "camera {\n  orthographic\n  location %s\n  direction %s\n  right %s\n  up %s\n}\n"
            % (view_azimuth, vec(location), vec(forward), vec(right, span), vec(up, span)))


def render(scene, output, size, centre, span, view_azimuth, axes, samples):
    povray.render(scene, output, size, size,
                  includes={"figure_frame.inc": frame_include(centre, span, view_azimuth, axes)},
                  declares={"Kind": KNIGHT, "Army": BLONDES, "AreaSamples": samples},
                  alpha=True, antialias=0.05, depth=3)


def fitted_frame(scene, scratch, view_azimuth, axes):
    """The centre and span of the square that holds the figure, from a probe render."""
    probe = os.path.join(scratch, "probe_%d.png" % int(round(view_azimuth * 1000)))
    render(scene, probe, PROBE_PIXELS, CENTRE, PROBE_SPAN, view_azimuth, axes, 2)
    alpha = imaging.load(probe)[..., 3]
    os.remove(probe)
    ys, xs = np.nonzero(alpha > 0.02)
    if len(xs) == 0:
        raise SystemExit("render_icon: the probe render shows no figure")
    unit = PROBE_SPAN / PROBE_PIXELS
    # Pixel offsets of the figure's middle from the frame's middle, in model units.
    dx = ((xs.min() + xs.max() + 1) / 2.0 - PROBE_PIXELS / 2.0) * unit
    dy = (PROBE_PIXELS / 2.0 - (ys.min() + ys.max() + 1) / 2.0) * unit
    _, right, up = axes
    centre = tuple(CENTRE[i] + dx * right[i] + dy * up[i] for i in range(3))
    extent = (max(xs.max() - xs.min(), ys.max() - ys.min()) + 2) * unit
    return centre, extent


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("scene")
    parser.add_argument("geometry")
    parser.add_argument("output_dir")
    parser.add_argument("sizes", type=int, nargs="+")
    args = parser.parse_args()
    camera = board_camera.BoardCamera(board_camera.load_geometry(args.geometry))
    elevation, azimuth = camera.elevation_degrees(), camera.azimuth_degrees()
    # The scene turns the Blondes' knight 30 degrees from the camera; turned back, it shows its
    # profile.
    views = {
        "portrait": (azimuth, camera_axes(elevation, azimuth)),
        "profile": (azimuth + 30.0, camera_axes(8.0, azimuth)),
    }
    os.makedirs(args.output_dir, exist_ok=True)
    frames = {}
    for size in args.sizes:
        view = "profile" if size <= SIDE_VIEW_MAX else "portrait"
        view_azimuth, axes = views[view]
        if view not in frames:
            frames[view] = fitted_frame(args.scene, args.output_dir, view_azimuth, axes)
        centre, extent = frames[view]
        margin = max(1, size // 16)
        span = extent * size / (size - 2 * margin)
        render(args.scene, os.path.join(args.output_dir, "knight_%d.png" % size), size, centre,
               span, view_azimuth, axes, 5)


if __name__ == "__main__":
    main()
