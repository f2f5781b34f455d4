"""The song writer: chords from scale degrees, sheets the composer accepts, motifs that return,
clear errors for bad briefs, and the same songs on every run."""
import copy
import unittest

from tools.common.paths import DATA
from tools.music import composer, songwriter

BOOK = songwriter.load_songbook(DATA)
SHEETS = songwriter.songbook_sheets(DATA)


class Chords(unittest.TestCase):
    def test_degree_chords_follow_the_mode(self):
        cases = [
            (("A", "minor", "6", True), "Fmaj7"),
            (("A", "minor", "1", True), "Am7"),
            (("G", "mixolydian", "7", False), "F"),
            (("C", "major", "5", True), "G7"),
            (("C", "major", "7", True), "Bdim"),
            (("F", "major", "4", True), "Bbmaj7"),
            (("D", "dorian", "4", True), "G7"),
            (("E", "minor", "3", False), "G"),
        ]
        for args, chord in cases:
            with self.subTest(args):
                self.assertEqual(songwriter.degree_chord(*args), chord)

    def test_progression_splits_bars(self):
        self.assertEqual(songwriter.progression("C", "major", "1 4 2 5|1", False), ["C", "F", "Dm", "G|C"])


class Sheets(unittest.TestCase):
    def test_every_brief_becomes_a_sheet_the_composer_accepts(self):
        self.assertEqual(len(SHEETS), len(BOOK["songs"]) + len(BOOK["menu_loops"]))
        for sheet in SHEETS:
            with self.subTest(sheet["name"]):
                song = composer.compose(sheet)
                self.assertGreater(len(song.melody_rows), 20)
                self.assertEqual(any(part.get("ending") for part in sheet["form"]), not sheet["loop"])

    def test_the_motif_returns_in_the_second_bar(self):
        for sheet in SHEETS:
            phrase = sheet["melodies"]["verse"][0].split()
            lengths = [int(token.split(":")[1]) for token in phrase]
            bars, total, current = [], 0, []
            for length in lengths:
                current.append(length)
                total += length
                if total % composer.ROWS_PER_BAR == 0:
                    bars.append(current)
                    current = []
            with self.subTest(sheet["name"]):
                self.assertEqual(bars[0], bars[1])
                self.assertEqual(sum(lengths), composer.ROWS_PER_PATTERN)

    def test_sections_of_a_song_use_different_progressions(self):
        for sheet in SHEETS:
            p = sheet["progressions"]
            with self.subTest(sheet["name"]):
                self.assertEqual(len({str(p["verse"][0]), str(p["chorus"][0]), str(p["break"][0]), str(p["build"][0])}), 4)

    def test_the_same_book_writes_the_same_songs(self):
        self.assertEqual(SHEETS, songwriter.songbook_sheets(DATA))

    def test_bad_briefs_are_reported_with_the_song(self):
        brief = dict(BOOK["songs"][0])
        cases = [("mode", "lydian", "mode 'lydian'"), ("bpm", 150, "tempo 150"), ("swing", 6, "swing 6"), ("lift", 5, "a lift of 5"), ("sound", "kazoo", "sound 'kazoo'"),
                 ("form", "rondo", "form 'rondo'"), ("groove", "polka", "groove 'polka'"),
                 ("groove", "ldn_twostep", "groove 'ldn_twostep' belongs to london, the sound to los_angeles")]
        for field, value, message in cases:
            bad = dict(brief, **{field: value})
            with self.subTest(field), self.assertRaisesRegex(songwriter.SongbookError, f"{brief['name']}: {message}"):
                songwriter.write_sheet(bad, songwriter._Allocator())
        missing = copy.deepcopy(brief)
        del missing["key"]
        with self.assertRaisesRegex(songwriter.SongbookError, f"song {brief['name']}: no 'key'"):
            songwriter.write_sheet(missing, songwriter._Allocator())


if __name__ == "__main__":
    unittest.main()
