"""The songs obey the music clock's rules, and the levels' beat lines follow the songs and can be won."""
import copy
import json
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

from tools.common.paths import DATA
from tools.levels import beatlines, build_levels
from tools.levels import beat_types as beat
from tools.music import build_music, composer, music_theory, xm_writer

SHEETS = build_music.song_sheets(DATA)
SONGS = [s for s in SHEETS if not s.get("loop")]
LOOPS = [s for s in SHEETS if s.get("loop")]
STAGE = json.loads((DATA / "levels" / "stage_1.json").read_text())
STAGES = {int(p.stem.split("_")[1]): json.loads(p.read_text()) for p in (DATA / "levels").glob("stage_*.json")}
STORY = [build_levels.merged(stage.get("defaults", {}), level)
         for _n, stage in sorted(STAGES.items()) for level in stage["levels"]]


FREE_TABLE = json.loads((DATA / "levels" / "freeplay.json").read_text())
FREE = [build_levels.merged(build_levels.merged(FREE_TABLE["defaults"], FREE_TABLE["difficulty_defaults"][d]),
                            dict(raw, name=build_levels.free_level_name(entry["song"]), song=entry["song"]))
        for entry in FREE_TABLE["songs"] for d, raw in enumerate(entry["difficulties"])]


def key_and_mode(sheet):
    key = sheet["key"]
    if "mode" in sheet:
        return key, sheet["mode"]
    return (key[:-1], "minor") if key.endswith("m") else (key, "major")


class Songs(unittest.TestCase):
    def test_songs_of_about_two_minutes_each_in_its_own_key_and_tempo(self):
        self.assertGreaterEqual(len(SONGS), 21)
        self.assertEqual(len({key_and_mode(s) for s in SONGS}), len(SONGS))
        self.assertEqual(len({s["bpm"] for s in SONGS}), len(SONGS))
        for sheet in SONGS:
            song = composer.compose(sheet)
            seconds = song.total_rows * sheet.get("speed", 6) * 2.5 / sheet["bpm"]
            with self.subTest(sheet["name"]):
                self.assertTrue(100 <= sheet["bpm"] <= 140)
                self.assertEqual(sheet.get("speed", 6), 6)
                self.assertTrue(100 <= seconds <= 145, seconds)

    def test_every_story_level_has_its_own_song(self):
        songs = [level["song"] for level in STORY]
        self.assertEqual(len(songs), len(set(songs)))
        self.assertEqual(set(songs), {s["name"] for s in SONGS})

    def test_four_menu_loops_run_on_without_an_ending(self):
        self.assertEqual([s["name"] for s in LOOPS], [f"music_loop_city_{n}" for n in (1, 2, 3, 4)])
        for sheet in LOOPS:
            song = composer.compose(sheet)
            with self.subTest(sheet["name"]):
                self.assertEqual(song.total_rows % composer.ROWS_PER_PATTERN, 0)
                last_notes = max(r for channel in song.rows for r, c in channel.items() if 0 < c.note < 97)
                self.assertGreater(last_notes, song.total_rows - 8)
                xm_writer.check_effects(composer.to_module(song, []))

    def test_modules_follow_the_clock_rules_and_carry_five_layers(self):
        for sheet in SONGS:
            song = composer.compose(sheet)
            module = composer.to_module(song, [])
            with self.subTest(sheet["name"]):
                xm_writer.check_effects(module)  # no jumps, breaks, loops, delays, syncs or tempo changes
                self.assertTrue(all(length % 4 == 0 for length in song.pattern_lengths))
                self.assertEqual(sum(module.patterns[o].rows for o in module.orders), song.total_rows)
                for layer in range(composer.EXTRA_TRACK_OFFSET, composer.EXTRA_TRACK_OFFSET + 5):
                    bars = {r // composer.ROWS_PER_BAR for r, c in song.rows[layer].items() if c.note}
                    self.assertGreater(len(bars), 30, f"layer channel {layer} is nearly silent")

    def test_song_ends_with_one_final_hit_and_silence(self):
        for sheet in SONGS:
            song = composer.compose(sheet)
            last_notes = max(r for channel in song.rows for r, c in channel.items() if 0 < c.note < 97)
            with self.subTest(sheet["name"]):
                self.assertEqual(last_notes, song.total_rows - 16)

    def test_phrase_of_wrong_length_is_reported_with_the_song(self):
        sheet = copy.deepcopy(SHEETS[0])
        sheet["melodies"]["verse"][0] = "A4:4 C5:4"
        with self.assertRaisesRegex(composer.SongError, sheet["name"]):
            composer.compose(sheet)

    def test_voicing_moves_least(self):
        first = music_theory.voicing(music_theory.Chord("C"), 3, None, 55, 79)
        second = music_theory.voicing(music_theory.Chord("F"), 3, first, 55, 79)
        self.assertEqual(sorted(p % 12 for p in second), [0, 5, 9])
        self.assertLessEqual(sum(abs(a - b) for a, b in zip(first, second)), 3)


_EVENTS = {}


def level_beats(level):
    if level["song"] not in _EVENTS:  # composing is the slow part; each song once per run
        sheet = next(s for s in SHEETS if s["name"] == level["song"])
        _EVENTS[level["song"]] = composer.compose(sheet).event_map()
    events = copy.deepcopy(_EVENTS[level["song"]])
    floors = [i for i, f in enumerate(level["floors"]) if f[0]]
    return events, floors, beatlines.generate(events, level["profile"], floors)


class BeatLines(unittest.TestCase):
    def test_beats_fall_on_drum_hits_of_open_floors_inside_the_song(self):
        for level in STORY + FREE:
            events, floors, beats = level_beats(level)
            hits = set(beatlines.drum_steps(events))
            with self.subTest(level["name"]):
                self.assertTrue(set(beats) <= hits)
                self.assertTrue(all(c in floors or c == beat.ANY_FLOOR for _t, c in beats.values()))
                self.assertGreaterEqual(min(beats), level["profile"]["start_step"])
                self.assertLess(max(beats), events["total_rows"] // 4)

    def test_symbol_runs_come_in_threes_before_a_score_beat_on_one_floor(self):
        for level in STORY + FREE:
            _events, _floors, beats = level_beats(level)
            run = []
            scores = 0
            for step in sorted(beats):
                kind, colour = beats[step]
                if kind in beat.SYMBOL_TYPES:
                    run.append((kind, colour))
                elif kind == beat.SCORE:
                    scores += 1
                    with self.subTest(level=level["name"], step=step):
                        self.assertTrue(run and len(run) % 3 == 0)
                        self.assertTrue(all(c == colour for _k, c in run))
                        for i in range(0, len(run), 3):
                            self.assertEqual(len({k for k, _c in run[i:i + 3]}), 1)
                    run = []
            self.assertEqual(run, [], "symbols after the last score beat")
            self.assertGreater(scores, 2, level["name"])

    def test_random_beats_stand_on_plain_beats_of_floors(self):
        randomizers = build_levels.load_randomizers(DATA)
        used = 0
        for level in STORY + FREE:
            _events, floors, beats = level_beats(level)
            randoms = beatlines.mark_random(beats, level["profile"])
            used += len(randoms)
            for step, name in randoms.items():
                with self.subTest(level=level["name"], step=step):
                    self.assertEqual(beats[step][0], beat.PLAIN)
                    self.assertTrue({c for _w, _t, c in randomizers[name]} <= set(floors) | {beat.ANY_FLOOR})
        self.assertGreater(used, 100)

    def test_random_beats_are_written_with_a_stand_in(self):
        beats = {16: (beat.PLAIN, 0), 20: (beat.PLAIN, 1)}
        lines = beatlines.to_xml_lines("x_bl", beats, randoms={20: "random_floor_2"})
        self.assertIn('<beat num="20" randomBeat="random_floor_2" type="plain" color="1"/>', "\n".join(lines))
        self.assertIn('<beat num="16" type="plain" color="0"/>', "\n".join(lines))

    def test_difficulty_rises_across_the_stage(self):
        counts, floors = [], []
        for level in STAGE["levels"]:
            _events, open_floors, beats = level_beats(level)
            counts.append(len(beats))
            floors.append(len(open_floors))
        self.assertEqual(counts, sorted(counts))
        self.assertEqual(floors, sorted(floors))
        self.assertLess(counts[0], counts[-1])


class Levels(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        out = Path(cls.tmp.name) / "out"
        build_levels.build(DATA, out, Path(cls.tmp.name))
        cls.out = out
        cls.report = json.loads((Path(cls.tmp.name) / "levels_report.json").read_text())

    def skill(self, level, beatline=None):
        return self.report[f"{level}/{beatline or level + '_bl'}"]["needed_skill"]

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_levels_file_names_each_beat_line_and_rising_grades(self):
        root = ET.parse(self.out / "levels" / "levels_1.xml").getroot()
        levels = root.findall("level")
        self.assertEqual(len(levels), 3)
        for level in levels:
            with self.subTest(level.get("name")):
                self.assertTrue(level.get("name").endswith("_1"))
                line = ET.parse(self.out / "levels" / "beatlines" / f"{level.get('beatline')}.xml").getroot()
                self.assertEqual(line.find("beatline").get("name"), level.get("beatline"))
                grades = [int(g.get("minPoints")) for g in level.find("grades")]
                self.assertEqual(grades, sorted(set(grades)))

    def test_seven_stages_of_three_to_five_levels_each_on_its_own_song(self):
        songs = []
        for stage in range(1, 8):
            root = ET.parse(self.out / "levels" / f"levels_{stage}.xml").getroot()
            levels = root.findall("level")
            with self.subTest(stage=stage):
                self.assertTrue(3 <= len(levels) <= 5)
                self.assertTrue(all(level.get("name").endswith(f"_{stage}") for level in levels))
            songs += [level.get("song") for level in levels]
        self.assertEqual(len(songs), len(set(songs)))

    def test_free_play_songs_come_in_three_difficulties_of_story_songs(self):
        story = {level["song"]: level for level in STORY}
        root = ET.parse(self.out / "levels" / "freeplay_levels.xml").getroot()
        records = root.findall("freeLevel")
        self.assertGreaterEqual(len(records), 24)
        self.assertEqual(len(records) % 3, 0)
        stages = set()
        for first in range(0, len(records), 3):
            triple = records[first:first + 3]
            with self.subTest(triple[0].get("name")):
                self.assertEqual(len({r.get("name") for r in triple}), 1)
                self.assertEqual(len({r.get("song") for r in triple}), 1)
                self.assertEqual(len({r.get("beatline") for r in triple}), 3)
                self.assertIn(triple[0].get("song"), story)
                stages.add(story[triple[0].get("song")]["name"].rsplit("_", 1)[1])
        self.assertGreaterEqual(len(stages), 6, "free-play songs spread over the stages")

    def test_easy_free_play_is_easier_than_the_story_level_of_its_song(self):
        story = {level["song"]: level for level in STORY}
        for easy in FREE[::3]:
            level = story[easy["song"]]
            _e, easy_floors, easy_beats = level_beats(easy)
            _e, floors, beats = level_beats(level)
            with self.subTest(easy["song"]):
                self.assertLessEqual(len(easy_floors), len(floors))
                self.assertLess(len(easy_beats), len(beats))
                self.assertGreaterEqual(easy["attributes"]["goodClickMS"], level["attributes"]["goodClickMS"])

    def test_measured_difficulty_rises_through_the_stages(self):
        means = []
        for number, stage in sorted(STAGES.items()):
            skills = [self.skill(level["name"]) for level in stage["levels"]]
            means.append(sum(skills) / len(skills))
        self.assertEqual(len(means), 7)
        for easier, harder in zip(means, means[1:]):
            self.assertLess(easier, harder, means)
        self.assertGreater(means[-1] - means[0], 0.15, means)

    def test_free_play_difficulties_rise_and_easy_is_easier_than_the_story_level(self):
        story = {level["song"]: level["name"] for level in STORY}
        for entry in FREE_TABLE["songs"]:
            name = build_levels.free_level_name(entry["song"])
            easy, medium, hard = (self.skill(name, f"{name}_{word}_bl") for word in build_levels.DIFFICULTY_WORDS)
            with self.subTest(name):
                self.assertLess(easy, medium)
                self.assertLess(medium, hard)
                self.assertLess(easy, self.skill(story[entry["song"]]))

    def test_a_level_perfect_play_cannot_win_is_refused(self):
        maker = build_levels.LevelMaker(DATA, Path(self.tmp.name) / "hopeless", Path(self.tmp.name) / "hopeless-work")
        level = copy.deepcopy(STORY[0])
        level["attributes"]["dancerAttritionGlobalHealthLoss"] = 60.0
        for health in level["healthLevels"]:
            health["dancerAttritionBeats"] = 1
        with self.assertRaisesRegex(SystemExit, "stage.json: level ny_midnight_taxi_1: perfect play loses"):
            maker.make(level, "x_bl", "stage.json")

    def test_a_randomizer_that_is_no_number_names_its_file(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "random_beats.xml"
            path.write_text('<resources>\n  <randomBeat name="r">\n    <choice weight="heavy" color="0"/>\n'
                            "  </randomBeat>\n</resources>\n")
            with self.assertRaisesRegex(SystemExit, f"{path}: could not convert"):
                build_levels.load_randomizers(Path(folder))

    def test_random_beats_that_can_land_on_a_closed_floor_are_refused(self):
        maker = build_levels.LevelMaker(DATA, Path(self.tmp.name) / "refused", Path(self.tmp.name) / "refused-work")
        level = copy.deepcopy(STORY[3])  # three floors
        level["profile"].update(random_every=5, random_beat="random_floor_4")
        with self.assertRaisesRegex(SystemExit, "random beat 'random_floor_4' can draw a floor the level does not open"):
            maker.make(level, "x_bl", "stage.json")


if __name__ == "__main__":
    unittest.main()
