"""PNG reading and writing used by the font baker step, the preview and the validator."""
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from tools.common import pngio


class PngTest(unittest.TestCase):
    def setUp(self):
        self.dir = Path(tempfile.mkdtemp(prefix="zembrala-png-"))
        self.addCleanup(shutil.rmtree, self.dir, ignore_errors=True)

    def test_written_pixels_read_back_unchanged(self):
        pixels = bytes((x * 7 % 256, y * 13 % 256, (x + y) % 256, (x * y) % 256) [i]
                       for y in range(9) for x in range(11) for i in range(4))
        path = self.dir / "a.png"
        pngio.write_rgba(path, 11, 9, pixels)
        self.assertEqual((11, 9, 8, 6, 0), pngio.read_header(path))
        self.assertEqual((11, 9, bytearray(pixels)), pngio.read_rgba(path))

    @unittest.skipUnless(shutil.which("rsvg-convert"), "rsvg-convert is not installed")
    def test_filtered_rows_of_other_encoders_decode(self):
        # Another encoder picks its own row filters; a gradient makes it use the predicting ones.
        svg = self.dir / "g.svg"
        svg.write_text('<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">'
                       '<defs><linearGradient id="g"><stop offset="0" stop-color="#000"/>'
                       '<stop offset="1" stop-color="#fff"/></linearGradient></defs>'
                       '<rect width="40" height="10" fill="url(#g)"/><rect y="10" width="40" height="10" fill="#f00"/>'
                       '</svg>')
        png = self.dir / "g.png"
        subprocess.run(["rsvg-convert", "-o", str(png), str(svg)], check=True)
        width, height, rgba = pngio.read_rgba(png)
        self.assertEqual((40, 20), (width, height))
        pixel = lambda x, y: tuple(rgba[(y * width + x) * 4 : (y * width + x) * 4 + 4])
        self.assertEqual((255, 0, 0, 255), pixel(20, 15))
        self.assertLess(pixel(1, 5)[0], 20)
        self.assertGreater(pixel(38, 5)[0], 235)

    def test_wrong_buffer_size_and_foreign_files_are_refused(self):
        with self.assertRaises(pngio.PngError):
            pngio.write_rgba(self.dir / "b.png", 4, 4, bytes(10))
        bogus = self.dir / "c.png"
        bogus.write_bytes(b"GIF89a" + bytes(40))
        with self.assertRaises(pngio.PngError):
            pngio.read_header(bogus)


if __name__ == "__main__":
    unittest.main()
