"""The songs differ: no two share more than a small part of their bars, progressions or drum bars."""
import unittest

from tools.common.paths import DATA
from tools.music import build_music, song_variety

SONGS = [s for s in build_music.song_sheets(DATA) if not s.get("loop")]


class Variety(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rows = song_variety.pair_table(SONGS)

    def test_no_pair_shares_more_than_a_third(self):
        for a, b, shares in self.rows:
            for measure, value in shares.items():
                with self.subTest(a=a, b=b, measure=measure):
                    self.assertLessEqual(value, song_variety.DEFAULT_LIMIT)

    def test_songs_share_little_on_average(self):
        for measure, values in song_variety.summary(self.rows).items():
            with self.subTest(measure):
                self.assertLess(values["mean"], 0.12)

    def test_a_song_shares_everything_with_itself(self):
        prints = song_variety.fingerprints(SONGS[3])
        for measure in song_variety.MEASURES:
            self.assertEqual(song_variety.share(prints[measure], prints[measure]), 1.0)

    def test_progressions_count_in_any_key(self):
        moved = dict(SONGS[3], key="C#" if SONGS[3]["key"] != "C#" else "D")
        shift = {"C#": 1, "D": 2}[moved["key"]] - song_variety._tonic(SONGS[3])
        from tools.music import music_theory as mt
        names = ("C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B")

        def move(symbol):
            chord = mt.Chord(symbol)
            return names[(chord.root + shift) % 12] + symbol[1 + (len(symbol) > 1 and symbol[1] in "#b"):]

        moved["progressions"] = {k: [[ "|".join(move(c) for c in bar.split("|")) for bar in bars] for bars in v]
                                 for k, v in SONGS[3]["progressions"].items()}
        self.assertEqual(song_variety._progressions(moved), song_variety._progressions(SONGS[3]))


if __name__ == "__main__":
    unittest.main()
