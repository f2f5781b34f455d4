"""The application icon: a well-formed square SVG, rendered to every hicolor size as RGBA PNG with
transparent rounded corners and a picture in the middle."""
import shutil
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

from tools.art import icon as art_icon
from tools.common import pngio, svgkit


class IconTest(unittest.TestCase):
    def test_the_svg_is_square_and_well_formed(self):
        root = ET.fromstring(art_icon.icon_svg())
        self.assertEqual("{http://www.w3.org/2000/svg}svg", root.tag)
        self.assertEqual("0 0 256 256", root.get("viewBox"))

    def test_the_four_floor_colours_are_drawn(self):
        svg = art_icon.icon_svg()
        for colour in svgkit.FLOOR_HEX:
            self.assertIn(colour, svg)

    @unittest.skipUnless(shutil.which("rsvg-convert"), "rsvg-convert is not installed")
    def test_every_size_is_rendered_with_clear_corners(self):
        out = Path(tempfile.mkdtemp(prefix="zembrala-icon-"))
        self.addCleanup(shutil.rmtree, out, ignore_errors=True)
        self.assertEqual(0, art_icon.main(["--out", str(out / "icons"), "--work", str(out / "work")]))
        self.assertTrue((out / "icons" / "zembrala.svg").is_file())
        for size in art_icon.PNG_SIZES:
            with self.subTest(size=size):
                path = out / "icons" / f"{size}x{size}" / "zembrala.png"
                self.assertEqual((size, size, 8, 6, 0), pngio.read_header(path))
                width, _, rgba = pngio.read_rgba(path)

                def alpha(x, y):
                    return rgba[(y * width + x) * 4 + 3]

                self.assertEqual(0, alpha(0, 0), "the tile's corner is rounded off")
                self.assertEqual(255, alpha(size // 2, size // 2), "the middle is opaque")
                colours = {bytes(rgba[i:i + 3]) for i in range(0, len(rgba), 4) if rgba[i + 3] == 255}
                self.assertGreater(len(colours), 8, "a picture, not a flat square")


if __name__ == "__main__":
    unittest.main()
