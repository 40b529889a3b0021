"""Tests of the picture pipeline's files: the launcher picture, the program icon and the
desktop icons as built, the review outputs, and the pieces of the pipeline that bad input
could break."""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import unittest
from unittest import mock

import numpy as np
from PIL import Image

ARGS = None


class BuiltFilesTest(unittest.TestCase):
    def test_launcher_picture_is_a_630_by_360_jpeg(self):
        with Image.open(os.path.join(ARGS.content, "launcher.jpg")) as im:
            self.assertEqual(im.format, "JPEG")
            self.assertEqual(im.size, (630, 360))
            im.load()

    def test_icon_is_256_square_with_alpha_and_a_figure(self):
        with Image.open(os.path.join(ARGS.content, "icon.png")) as im:
            self.assertEqual(im.size, (256, 256))
            self.assertEqual(im.mode, "RGBA")
            alpha = np.asarray(im)[..., 3]
        self.assertEqual(alpha[0].max(), 0)
        self.assertGreater((alpha == 255).mean(), 0.1)

    ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)

    def desktop_icon(self, size):
        path = os.path.join(ARGS.content, "icons", "%dx%d" % (size, size), "apps",
                            "vellara-chess.png")
        with Image.open(path) as im:
            self.assertEqual(im.size, (size, size), path)
            self.assertEqual(im.mode, "RGBA", path)
            return np.asarray(im, dtype=np.float64) / 255.0

    def test_desktop_icons_are_square_figures_at_every_theme_size(self):
        for size in self.ICON_SIZES:
            icon = self.desktop_icon(size)
            alpha = icon[..., 3]
            # Clear corners, a figure that fills a good part of the square.
            self.assertEqual(alpha[[0, 0, -1, -1], [0, -1, 0, -1]].max(), 0, size)
            self.assertGreater((alpha > 0.5).mean(), 0.2, size)
            self.assertLess((alpha > 0.5).mean(), 0.8, size)

    def test_small_desktop_icons_are_drawn_for_their_size_not_scaled_down(self):
        large = Image.fromarray(np.rint(self.desktop_icon(256) * 255).astype(np.uint8), "RGBA")
        for size in (16, 24, 32):
            icon = self.desktop_icon(size)
            scaled = np.asarray(large.resize((size, size), Image.LANCZOS),
                                dtype=np.float64) / 255.0
            # Edges: most of the silhouette's pixels are solid or clear, where a scaled
            # picture has a soft rim.
            def soft(a):
                return ((a > 0.1) & (a < 0.9)).sum() / max((a > 0.1).sum(), 1)
            self.assertLess(soft(icon[..., 3]), soft(scaled[..., 3]) * 0.8, size)
            # A dark outline: the figure's outermost pixels are much darker than its inside.
            solid = icon[..., 3] > 0.5
            inner = solid.copy()
            inner[1:] &= solid[:-1]
            inner[:-1] &= solid[1:]
            inner[:, 1:] &= solid[:, :-1]
            inner[:, :-1] &= solid[:, 1:]
            rim = solid & ~inner
            lum = icon[..., :3].mean(axis=2)
            self.assertTrue(inner.any(), size)
            self.assertLess(lum[rim].mean(), lum[inner].mean() * 0.6, size)

    def test_manifest_lists_every_picture_record_and_the_audio(self):
        with open(os.path.join(ARGS.content, "manifest.txt"), encoding="utf-8") as f:
            text = f.read()
        for key in ("ground", "vellara_piece_2", "vellara_piece_1", "piece_1", "piece_2",
                    "classic"):
            self.assertRegex(text, r"(?m)^%s +image " % key)
        self.assertIn("title_theme.mp3", text)
        with Image.open(os.path.join(ARGS.content, "contact_sheet.png")) as im:
            self.assertGreater(im.size[1], 500)


class PipelineTest(unittest.TestCase):
    def setUp(self):
        sys.path.insert(0, ARGS.tools)

    def test_bleed_colours_transparent_pixels_and_keeps_alpha(self):
        import imaging
        img = np.zeros((5, 5, 4))
        img[2, 2] = (1.0, 0.5, 0.25, 1.0)
        out = imaging.bleed(img)
        np.testing.assert_array_equal(out[..., 3], img[..., 3])
        np.testing.assert_allclose(out[0, 0, :3], (1.0, 0.5, 0.25))

    def test_bleed_of_an_empty_image_leaves_it(self):
        import imaging
        out = imaging.bleed(np.zeros((3, 4, 4)))
        self.assertFalse(out.any())

    def test_board_camera_projects_the_table_within_three_pixels(self):
        import board_camera
        geometry = json.loads(subprocess.run([ARGS.geometry_tool], check=True,
                                             capture_output=True, text=True).stdout)
        camera = board_camera.BoardCamera(geometry)
        worst = max(np.abs(d).max() for d in camera.corner_offsets().values())
        self.assertLess(worst, 3.0)
        self.assertGreater(camera.elevation_degrees(), 15)
        self.assertLess(camera.elevation_degrees(), 60)

    def test_render_figure_hands_its_declares_to_both_renders(self):
        import povray
        import render_figure
        with tempfile.TemporaryDirectory() as scratch:
            geometry = os.path.join(scratch, "geometry.json")
            with open(geometry, "w", encoding="utf-8") as f:
                f.write(subprocess.run([ARGS.geometry_tool], check=True, capture_output=True,
                                       text=True).stdout)
            # Pattern 7: the Brunettes' knight.
            argv = ["render_figure.py", "figure.pov", geometry, "7", "b.png", "p.png",
                    "--declare", "FigureSet=2", "--declare", "Shot=3"]
            with mock.patch.object(povray, "render") as render, \
                    mock.patch.object(sys, "argv", argv):
                render_figure.main()
        self.assertEqual(render.call_count, 2)
        for call in render.call_args_list:
            self.assertEqual(call.kwargs["declares"], {"Kind": 2, "Army": -1, "AreaSamples": 5,
                                                       "FigureSet": "2", "Shot": "3"})


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--content", required=True)
    parser.add_argument("--geometry-tool", required=True)
    parser.add_argument("--tools", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest)


if __name__ == "__main__":
    main()
