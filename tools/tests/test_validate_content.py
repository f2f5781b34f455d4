"""The validator finds real faults in the data: each test breaks one thing in a copy of the built data."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from tools.checks.validate_content import Validator
from tools.common import pngio
from tools.common.paths import DATA, ROOT

_built = None


def built_data():
    """The data folder the build made, or one made here when the tests run on their own."""
    global _built
    if _built is None:
        given = os.environ.get("ZEMBRALA_DATA_DIR")
        if given and (Path(given) / "game_board_rsc.xml").exists():
            _built = Path(given)
        else:
            scratch = Path(tempfile.mkdtemp(prefix="zembrala-content-"))
            subprocess.run([sys.executable, "-m", "tools.build_content", "--data", str(DATA), "--out",
                            str(scratch / "data"), "--work", str(scratch / "work")], check=True, cwd=ROOT,
                           stdout=subprocess.DEVNULL)
            _built = scratch / "data"
    return _built


def replace_once(path: Path, old: str, new: str):
    text = path.read_text(encoding="utf-8")
    if old not in text:
        raise AssertionError(f"{path.name} does not contain {old!r}")
    path.write_text(text.replace(old, new, 1), encoding="utf-8")


def line_of(path: Path, text: str):
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if text in line:
            return number
    raise AssertionError(f"{text!r} not in {path.name}")


def break_image_src(d):
    path = d / "game_screen.xml"
    line = line_of(path, '<image src="set_cube_3"/>')
    replace_once(path, '<image src="set_cube_3"/>', '<image src="set_cube_99"/>')
    return f"game_screen.xml:{line}: src=\"set_cube_99\": no image file"


def break_sceneref(d):
    path = d / "game_board_rsc.xml"
    line = line_of(path, 'scenename="goalIconLayout" name="goal_3"')
    replace_once(path, 'scenename="goalIconLayout" name="goal_3"', 'scenename="goalIconLayot" name="goal_3"')
    return f'game_board_rsc.xml:{line}: scenename="goalIconLayot" names no scenelayout'


def break_frame_range(d):
    path = d / "game_board_rsc.xml"
    replace_once(path, 'frameList="0-5"', 'frameList="0-9"')
    return "uses frame 6 of a 6-frame image list"


def break_whitespace(d):
    path = d / "game_screen.xml"
    text = path.read_text(encoding="utf-8")
    text = re.sub(r'(<image name="beat_1" src="beat_1"/>)\s+(<image name="beat_2")', r"\1\2", text, count=1)
    path.write_text(text, encoding="utf-8")
    return "<image> follows the previous end tag without white space"


def break_base_name(d):
    shutil.copyfile(d / "gfx" / "game" / "beat_0.png", d / "gfx" / "board" / "beat_0.png")
    return 'base name "beat_0" is used in several folders'


def break_named_file(d):
    (d / "tips.xml").unlink()
    return "tips.xml: resource file the game loads by name is missing"


def break_board_node(d):
    path = d / "game_board_rsc.xml"
    replace_once(path, '<staticspritenode name="bkg" nodeName="bkg" src="floor_blue_bkg"',
                 '<staticspritenode name="floor" nodeName="floor" src="floor_blue_bkg"')
    return 'node "bkg" is missing'


def break_name_conflict(d):
    replace_once(d / "city_1.xml", "<resources>", '<resources>\n  <image name="beat_0" src="city1_background"/>')
    return 'resource "beat_0" is also defined in'


def break_png_format(d):
    pngio.write_rgba(d / "gfx" / "game" / "particle_dot.png", 2000, 1, bytes(8000))
    return "gfx/game/particle_dot.png: image is 2000x1"


def break_font_metrics(d):
    path = d / "fonts" / "Verdana8.txt"
    lines = path.read_text().splitlines()
    lines[1] = lines[1].split()[0] + " 5000 7"
    path.write_text("\n".join(lines) + "\n")
    return "bad font metrics: glyph 1"


def break_constant_type(d):
    replace_once(d / "global_constants.xml", '<int name="BeatWindowMS"', '<float name="BeatWindowMS"')
    return '"BeatWindowMS" must be a int, not a float'


def break_empty_stage(d):
    (d / "levels" / "levels_3.xml").write_text('<?xml version="1.0" encoding="UTF-8"?>\n<resources>\n</resources>\n')
    return "levels_3.xml: stage 3 has no level: it cannot be opened"


def break_stand_in(d):
    (d / "random_beats.xml").write_text('<?xml version="1.0" encoding="UTF-8"?>\n<resources>\n</resources>\n')
    return "random_beats.xml: holds nothing: an empty stand-in"


def break_free_play_triple(d):
    path = d / "levels" / "freeplay_levels.xml"
    text = path.read_text(encoding="utf-8")
    first = text.index('<freeLevel name="free_midnight_taxi"')
    second = text.index('<freeLevel name="free_midnight_taxi"', first + 1)
    path.write_text(text[:second] + text[second:].replace('name="free_midnight_taxi"', 'name="free_midnight_taxo"', 1))
    return 'free-play song "free_midnight_taxi" needs three records in a row'


def break_free_play_unlock(d):
    path = d / "levels" / "freeplay_levels.xml"
    path.write_text(path.read_text(encoding="utf-8").replace('song="song_midnight_taxi"', 'song="music_loop_city_1"'))
    return 'free-play song "music_loop_city_1" is no story level\'s song'


def break_beat_floor(d):
    path = d / "levels" / "beatlines" / "ny_midnight_taxi_1_bl.xml"
    line = line_of(path, '<beat num="12" type="plain" color="0"/>')
    replace_once(path, '<beat num="12" type="plain" color="0"/>', '<beat num="12" type="plain" color="3"/>')
    return f'ny_midnight_taxi_1_bl.xml:{line}: beat on floor 3, which level "ny_midnight_taxi_1" does not open'


def break_random_weights(d):
    path = d / "random_beats.xml"
    text = path.read_text(encoding="utf-8")
    start, end = text.index('<randomBeat name="random_floor_2"'), text.index("</randomBeat>")
    path.write_text(text[:start] + text[start:end].replace('weight="1"', 'weight="0"') + text[end:])
    return 'random beat "random_floor_2" has no choice with a weight above 0'


def break_city_layout(d):
    replace_once(d / "city_3.xml", '<scenelayout name="bg_city_3Layout">', '<scenelayout name="bg_city_3Layuot">')
    return '"bg_city_3Layout" is missing: the city has no club'


def break_city_light_layer(d):
    replace_once(d / "city_4.xml", '<scenenode name="rad" nodeName="rad"', '<scenenode name="red" nodeName="red"')
    return 'node "rad" is missing'


def break_menu_loop(d):
    replace_once(d / "game_sounds.xml", '<sound name="music_loop_city_2" src="music_loop_city_2" type="music"/>', "")
    return '"music_loop_city_2" is looked up by the game but not defined'


def break_menu_button(d):
    replace_once(d / "title_and_menu.xml", 'name="button_quit" nodeName="button_quit"',
                 'name="button_exit" nodeName="button_exit"')
    return 'layout menuLayout: node "buttons/button_quit" is missing'


def break_loading_bar(d):
    path = d / "title_and_menu.xml"
    text = path.read_text(encoding="utf-8")
    start = text.index('<textspritenode name="loading_label"')
    end = text.index("/>", start) + 2
    path.write_text(text[:start] + text[end:], encoding="utf-8")
    return "the loading bar needs two children"


def break_tutorial_text(d):
    path = d / "beginner_tutorial.xml"
    line = line_of(path, '<item itemName="SetComplete">')
    text = path.read_text(encoding="utf-8")
    start = text.index('<item itemName="SetComplete">')
    end = text.index("</item>", start)
    body = text[start:end]
    path.write_text(text[:start] + re.sub(r"<text>.*?</text>", "", body, flags=re.S) + text[end:], encoding="utf-8")
    return f'beginner_tutorial.xml:{line}: tutorial item "SetComplete" shows a pop-up without text'


def break_tutorial_point(d):
    path = d / "beginner_tutorial.xml"
    line = line_of(path, 'pointx="270" pointy="560"')
    replace_once(path, 'pointx="270" pointy="560"', 'pointx="270" pointy="660"')
    return f'beginner_tutorial.xml:{line}: pointy="660" points off the screen'


def break_tutorial_caption(d):
    path = d / "beginner_tutorial.xml"
    line = line_of(path, '<item itemName="SetComplete">')
    text = path.read_text(encoding="utf-8")
    start = text.index('<item itemName="SetComplete">')
    end = text.index("</item>", start)
    body = text[start:end]
    path.write_text(text[:start] + re.sub(r"<caption>.*?</caption>", "", body, flags=re.S) + text[end:],
                    encoding="utf-8")
    return f'beginner_tutorial.xml:{line}: tutorial item "SetComplete" shows a pop-up without caption'


def break_tutorial_popup_place(d):
    # The pop-up laid over its own arrow's tip: the first lesson's welcome would hide the ring.
    path = d / "tutorial.xml"
    text = path.read_text(encoding="utf-8")
    text = re.sub(r'(<scenenode name="popup" nodeName="popup") x="\d+" y="\d+"', r'\1 x="0" y="0"', text, count=1)
    path.write_text(text, encoding="utf-8")
    line = line_of(d / "beginner_tutorial.xml", '<item itemName="LevelStart"')
    return f'beginner_tutorial.xml:{line}: tutorial item "LevelStart": its pop-up covers the arrow\'s target (400, 281)'


def break_tutorial_popup_size(d):
    path = d / "tutorial.xml"
    text = path.read_text(encoding="utf-8")
    text = re.sub(r'(<scenenode name="popup" nodeName="popup" x="\d+" y="\d+") width="\d+"', r'\1 width="900"',
                  text, count=1)
    path.write_text(text, encoding="utf-8")
    return 'tutorial item "LevelStart": its pop-up at (-102, 171) does not fit on the screen'


def break_tutorial_caption_node(d):
    path = d / "tutorial.xml"
    replace_once(path, 'name="caption" nodeName="caption"', 'name="title" nodeName="title"')
    return 'TutorialLayout: the pop-up has no "caption"'


def break_tutorial_arrow_spots(d):
    path = d / "tutorial.xml"
    text = path.read_text(encoding="utf-8")
    start = text.index('<scenenode name="spot_right"')
    end = text.index("/>", start) + 2
    path.write_text(text[:start] + text[end:], encoding="utf-8")
    return "TutorialLayout: arrow_spots needs four spots"


def break_trophy_task_type(d):
    path = d / "trophy_tasks.xml"
    line = line_of(path, 'name="sets_all_2" type="sets_all"')
    replace_once(path, 'name="sets_all_2" type="sets_all"', 'name="sets_all_2" type="sets_everywhere"')
    return f'trophy_tasks.xml:{line}: trophy task type "sets_everywhere" is none of'


def break_trophy_set_type(d):
    replace_once(d / "trophy_tasks.xml", 'param2="keyboard"', 'param2="banjo"')
    return 'trophy task set type "banjo" is no set symbol'


def break_trophy_task_name(d):
    replace_once(d / "trophies.xml", 'task_name="sets_5"', 'task_name="sets_55"')
    return 'task_name="sets_55"'


def break_trophy_text(d):
    path = d / "trophies.xml"
    line = line_of(path, 'name="trophy_top_grade"')
    replace_once(path, "Top Grade: win a level with this goal at grade A", "Top Grade: win a level with grade A")
    return f'trophies.xml:{line}: trophy "trophy_top_grade": text_incomplete does not say "with this goal"'


CASES = [break_tutorial_text, break_tutorial_caption, break_tutorial_popup_place, break_tutorial_popup_size,
         break_tutorial_caption_node, break_tutorial_point, break_tutorial_arrow_spots, break_trophy_task_type, break_trophy_set_type, break_trophy_task_name, break_trophy_text, break_menu_button, break_loading_bar, break_image_src, break_sceneref, break_frame_range, break_whitespace,
         break_base_name, break_named_file, break_board_node, break_name_conflict, break_png_format, break_font_metrics,
         break_constant_type, break_empty_stage, break_stand_in, break_free_play_triple, break_free_play_unlock,
         break_beat_floor, break_random_weights, break_city_layout, break_city_light_layer, break_menu_loop]


def break_legacy_layout(d):
    path = d / "EditMode.xml"
    line = line_of(path, 'name="EditSave"')
    replace_once(path, 'name="EditSave" x="152" y="540" images="edit_button"',
                 'name="EditSave" x="152" y="540" images="edit_buton"')
    return f"EditMode.xml:{line}: images=\"edit_buton\" names no imagelist resource"


CASES.append(break_legacy_layout)


class ValidatorTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.baseline = set(Validator(built_data()).run().errors)

    def broken_copy(self, breaker):
        scratch = Path(tempfile.mkdtemp(prefix="zembrala-broken-"))
        self.addCleanup(shutil.rmtree, scratch, ignore_errors=True)
        copy = scratch / "data"
        shutil.copytree(built_data(), copy)
        return copy, breaker(copy)

    def test_each_fault_is_reported_with_its_place(self):
        for breaker in CASES:
            with self.subTest(breaker.__name__):
                copy, expected = self.broken_copy(breaker)
                new = set(Validator(copy).run().errors) - self.baseline
                self.assertTrue(any(expected in line for line in new),
                                f"expected {expected!r} among new errors:\n" + "\n".join(sorted(new)))

    def test_board_art_and_layouts_are_clean(self):
        # Faults of the music and level steps show up in the validation test of the whole data;
        # the board, its art and its fonts must not add any of their own.
        mine = [e for e in self.baseline if not re.search(r"game_sounds|levels_1|song\.", e)]
        self.assertEqual([], sorted(mine))

    def test_command_fails_on_a_dangling_reference(self):
        copy, expected = self.broken_copy(break_image_src)
        result = subprocess.run([sys.executable, "-m", "tools.checks.validate_content", "--data", str(copy)],
                                capture_output=True, text=True, cwd=ROOT)
        self.assertEqual(1, result.returncode)
        self.assertIn(expected, result.stdout)

    def test_command_refuses_a_missing_folder(self):
        result = subprocess.run([sys.executable, "-m", "tools.checks.validate_content", "--data", "/nonexistent/data"],
                                capture_output=True, text=True, cwd=ROOT)
        self.assertEqual(2, result.returncode)


if __name__ == "__main__":
    unittest.main()
