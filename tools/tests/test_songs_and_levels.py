"""The songs obey the music clock's rules, and the levels' beat lines follow the songs and can be won."""
import copy
import json
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

TOOLS = Path(__file__).resolve().parent.parent
DATA = TOOLS.parent / "data"
sys.path.insert(0, str(TOOLS))

import beatlines  # noqa: E402
import build_levels  # noqa: E402
import build_music  # noqa: E402
import composer  # noqa: E402
import music_theory  # noqa: E402
import scoring_sim as sim  # noqa: E402
import xm_writer  # noqa: E402

SHEETS = build_music.song_sheets(DATA)
STAGE = json.loads((DATA / "levels" / "stage_1.json").read_text())


class Songs(unittest.TestCase):
    def test_three_songs_of_about_two_minutes_in_different_keys_and_tempos(self):
        self.assertEqual(len(SHEETS), 3)
        self.assertEqual(len({s["key"] for s in SHEETS}), 3)
        self.assertEqual(len({s["bpm"] for s in SHEETS}), 3)
        for sheet in SHEETS:
            song = composer.compose(sheet)
            seconds = song.total_rows * sheet.get("speed", 6) * 2.5 / sheet["bpm"]
            with self.subTest(sheet["name"]):
                self.assertTrue(100 <= sheet["bpm"] <= 140)
                self.assertEqual(sheet.get("speed", 6), 6)
                self.assertTrue(105 <= seconds <= 135, seconds)

    def test_modules_follow_the_clock_rules_and_carry_five_layers(self):
        for sheet in SHEETS:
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
        for sheet in SHEETS:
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


def level_beats(level):
    sheet = next(s for s in SHEETS if s["name"] == level["song"])
    events = composer.compose(sheet).event_map()
    floors = [i for i, f in enumerate(level["floors"]) if f[0]]
    return events, floors, beatlines.generate(events, level["profile"], floors)


class BeatLines(unittest.TestCase):
    def test_beats_fall_on_drum_hits_of_open_floors_inside_the_song(self):
        for level in STAGE["levels"]:
            events, floors, beats = level_beats(level)
            hits = set(beatlines.drum_steps(events))
            with self.subTest(level["name"]):
                self.assertTrue(set(beats) <= hits)
                self.assertTrue(all(c in floors or c == sim.ANY_FLOOR for _t, c in beats.values()))
                self.assertGreaterEqual(min(beats), level["profile"]["start_step"])
                self.assertLess(max(beats), events["total_rows"] // 4)

    def test_symbol_runs_come_in_threes_before_a_score_beat_on_one_floor(self):
        for level in STAGE["levels"]:
            _events, _floors, beats = level_beats(level)
            run = []
            scores = 0
            for step in sorted(beats):
                kind, colour = beats[step]
                if kind in sim.SYMBOL_TYPES:
                    run.append((kind, colour))
                elif kind == sim.SCORE:
                    scores += 1
                    with self.subTest(level=level["name"], step=step):
                        self.assertTrue(run and len(run) % 3 == 0)
                        self.assertTrue(all(c == colour for _k, c in run))
                        for i in range(0, len(run), 3):
                            self.assertEqual(len({k for k, _c in run[i:i + 3]}), 1)
                    run = []
            self.assertEqual(run, [], "symbols after the last score beat")
            self.assertGreater(scores, 3)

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

    def test_a_level_perfect_play_cannot_win_is_refused(self):
        level = STAGE["levels"][0]
        events, floors, beats = level_beats(level)
        rules = build_levels.rules_for(level)
        rules.attrition_health_loss = 60.0
        for h in rules.health_levels:
            h.attrition_beats = 1
        with self.assertRaisesRegex(build_levels.LevelError, "perfect play loses"):
            build_levels.prove(level, rules, sim.Constants(), beats, events["total_rows"] // 4)

    def test_grades_sit_between_average_and_perfect(self):
        d, c, b, a = build_levels.grade_thresholds(5000, 2000)
        self.assertLess(d, c)
        self.assertLessEqual(c, 2000)
        self.assertLess(2000, b)
        self.assertLess(b, a)
        self.assertLessEqual(a, 5000)


if __name__ == "__main__":
    unittest.main()
