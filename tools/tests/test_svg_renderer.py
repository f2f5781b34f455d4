"""The batched SVG renderer: identical drawings for several targets, and targets of one name in
different folders, each get their own correct picture however the two workers interleave."""
import shutil
import tempfile
import unittest
from pathlib import Path

from tools.common import pngio, svgkit


def square(colour):
    return svgkit.document(8, 8, f'<rect width="8" height="8" fill="{colour}"/>')


def centre_pixel(path):
    width, height, rgba = pngio.read_rgba(path)
    at = ((height // 2) * width + width // 2) * 4
    return tuple(rgba[at : at + 4])


@unittest.skipUnless(shutil.which("rsvg-convert"), "rsvg-convert is not installed")
class RendererTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp(prefix="zembrala-svg-"))
        self.addCleanup(shutil.rmtree, self.root, ignore_errors=True)

    def test_one_drawing_for_many_targets_renders_once_and_reaches_them_all(self):
        renderer = svgkit.Renderer(self.root / "work")
        targets = [self.root / "out" / f"copy{i}.png" for i in range(12)]
        for target in targets:
            renderer.add(square("#ff0000"), target, 8, 8)
        renderer.run()
        for target in targets:
            with self.subTest(target=target.name):
                self.assertEqual((255, 0, 0, 255), centre_pixel(target))
        self.assertEqual(1, len(list((self.root / "work" / "png-cache").glob("*.png"))))
        self.assertEqual([], list((self.root / "work" / "png-cache").glob("*.part")))

    def test_targets_of_one_name_in_two_folders_keep_their_own_pictures(self):
        renderer = svgkit.Renderer(self.root / "work")
        colours = {"a": ("#00ff00", (0, 255, 0, 255)), "b": ("#0000ff", (0, 0, 255, 255))}
        for folder, (colour, _) in colours.items():
            renderer.add(square(colour), self.root / folder / "same.png", 8, 8)
        renderer.run()
        for folder, (_, pixel) in colours.items():
            with self.subTest(folder=folder):
                self.assertEqual(pixel, centre_pixel(self.root / folder / "same.png"))

    def test_a_second_run_copies_from_the_cache(self):
        first = svgkit.Renderer(self.root / "work")
        first.add(square("#ffffff"), self.root / "one.png", 8, 8)
        first.run()
        second = svgkit.Renderer(self.root / "work")
        second.add(square("#ffffff"), self.root / "two.png", 8, 8)
        second.tool = "/nonexistent/rsvg-convert"  # any render would fail: the cache must serve
        second.run()
        self.assertEqual((255, 255, 255, 255), centre_pixel(self.root / "two.png"))

    def test_a_drawing_larger_than_the_limit_is_refused_by_name(self):
        renderer = svgkit.Renderer(self.root / "work")
        with self.assertRaisesRegex(ValueError, "big.png: 2000x10"):
            renderer.add(square("#000000"), self.root / "big.png", 2000, 10)


if __name__ == "__main__":
    unittest.main()
