"""The tutorials' beat lines fit their lessons: every line a lesson names exists, and a lesson's
dots fall only on the floors its level opens, so the autoplayer and a player can always go on."""
import unittest
import xml.etree.ElementTree as ET

from tools.common.paths import DATA
from tools.levels import build_tutorials
from tools.levels.beatlines import SUPER


def lesson_lines(script: str):
    root = ET.parse(DATA / f"{script}.xml").getroot()
    return [item.get("beatline") for item in root.iter("item") if item.get("beatline")]


class TutorialContentTest(unittest.TestCase):
    def test_every_line_of_a_lesson_exists_and_loops(self):
        for _name, script, _floors in build_tutorials.LEVELS:
            lines = lesson_lines(script)
            with self.subTest(script):
                self.assertTrue(lines, "the lesson names no beat line")
                self.assertEqual(build_tutorials.BEAT_LINES_FIRST[script], lines[0])
                for line in lines:
                    self.assertIn(line, build_tutorials.BEAT_LINES)

    def test_dots_fall_only_on_open_floors(self):
        for _name, script, floors in build_tutorials.LEVELS:
            open_floors = {i for i, (enabled, _dancers) in enumerate(floors) if enabled} | {build_tutorials.ANY}
            for line in lesson_lines(script):
                loop, beats = build_tutorials.BEAT_LINES[line]
                for step, kind, colour in beats:
                    with self.subTest(line=line, step=step):
                        self.assertLess(step, loop)
                        self.assertIn(build_tutorials.ANY if kind == SUPER else colour, open_floors)

    def test_each_arrow_frame_ends_on_its_spot(self):
        # The arrow's tip lies on the edge of the layout where its spot is.
        for direction, (x, y) in enumerate(build_tutorials.SPOTS):
            self.assertIn(x if direction % 2 else y,
                          (0, build_tutorials.LAYOUT_W if direction % 2 else build_tutorials.LAYOUT_H))


if __name__ == "__main__":
    unittest.main()
