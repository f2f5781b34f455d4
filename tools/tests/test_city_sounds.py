"""Each city sounds its own, the lighter samples still loop cleanly, and the timbre measure is sound."""
import json
import math
import random
import unittest
from collections import Counter

from tools.common.paths import DATA
from tools.music import build_music, city_sounds, composer, grooves, instruments, songwriter
from tools.music import music_theory as mt
from tools.music.xm_writer import Cell, Sample

SONGS = [s for s in build_music.song_sheets(DATA) if not s.get("loop")]
CITIES = city_sounds.city_of_songs(DATA)


class CityPalettes(unittest.TestCase):
    def test_every_story_song_has_a_city_and_no_city_shares_a_whole_instrument_set(self):
        sets = {}
        for sheet in SONGS:
            city = CITIES.get(sheet["name"])
            with self.subTest(sheet["name"]):
                self.assertIn(city, city_sounds.CITIES)
            sets.setdefault(city_sounds.instrument_set(sheet), set()).add(city)
        for bank, cities in sets.items():
            with self.subTest(bank=bank):
                self.assertEqual(len(cities), 1)

    def test_each_city_keeps_its_signature_voices(self):
        signature = {"new_york": ("bass", "kind", "slap"), "los_angeles": ("snare", "gate", 0.2),
                     "miami": ("tom", "conga", True), "london": ("keys", "tone", "stab")}
        for sheet in SONGS:
            city = CITIES[sheet["name"]]
            role, field, value = signature[city]
            with self.subTest(sheet["name"]):
                self.assertEqual(sheet["instruments"][role].get(field), value)

    def test_cities_sound_apart(self):
        table = city_sounds.city_table([{"city": CITIES[s["name"]], "set": city_sounds.instrument_set(s),
                                         "timbres": city_sounds.song_timbres(s)} for s in SONGS[:3] + SONGS[3::4]])
        names = list(table)
        self.assertGreaterEqual(len(names), 3)
        for i, a in enumerate(names):
            for b in names[i + 1:]:
                with self.subTest(a=a, b=b):
                    self.assertGreater(city_sounds.timbre_distance(table[a]["timbres"], table[b]["timbres"]), 0.1)


class LightSamples(unittest.TestCase):
    CASES = [("bass", {}), ("bass", {"kind": "slap"}), ("bass", {"kind": "sub"}), ("bass", {"kind": "fm"}),
             ("bass", {"kind": "reese"}), ("keys", {"tone": "clav"}), ("keys", {"tone": "piano", "tremolo": 0.2}),
             ("keys", {"tone": "stab"}), ("pad", {"wave": "square"}), ("lead", {"shape": "vox"}),
             ("lead", {"shape": "fm"}), ("voice", {}), ("open_hat", {}), ("crash", {})]

    def test_loops_join_without_a_jump(self):
        for kind, params in self.CASES:
            sample = instruments.build(kind, params).sample
            with self.subTest(kind=kind, params=params):
                self.assertGreater(sample.loop_length, 0)
                data = sample.data
                end = sample.loop_start + sample.loop_length
                self.assertEqual(end, len(data))
                peak = max(abs(v) for v in data)
                steps = [abs(b - a) for a, b in zip(data[sample.loop_start:], data[sample.loop_start + 1:])]
                # The step across the seam is no bigger than the steps inside the loop.
                self.assertLessEqual(abs(data[sample.loop_start] - data[-1]), max(steps) + peak * 0.02)

    def test_low_sounds_are_stored_at_half_rate_and_bright_drums_at_full_rate(self):
        cases = [("kick", instruments.HALF), ("bass", instruments.HALF), ("pad", instruments.HALF),
                 ("hat", instruments.RATE), ("snare", instruments.RATE), ("crash", instruments.RATE)]
        for kind, rate in cases:
            with self.subTest(kind):
                self.assertEqual(instruments.build(kind, {}).sample.rate, rate)

    def test_a_song_weighs_under_half_a_megabyte(self):
        self.assertLess(len(build_music.build_song(SONGS[4])), 500_000)

    def test_unknown_comping_tone_is_refused(self):
        with self.assertRaisesRegex(ValueError, "keys tone 'harp'"):
            instruments.build("keys", {"tone": "harp"})


class GroovesAndForms(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.songs = {sheet["name"]: composer.compose(sheet) for sheet in SONGS}

    def test_no_two_story_songs_share_their_main_groove_even_without_ghost_notes(self):
        for strong in (False, True):
            bars = [city_sounds.main_groove(song, strong) for song in self.songs.values()]
            with self.subTest(strong=strong):
                self.assertEqual(city_sounds.shared_grooves([{"groove": g} for g in bars]), 0)

    def test_each_city_plays_main_grooves_no_other_city_plays(self):
        facts = [{"city": CITIES[name], "strong_groove": city_sounds.main_groove(song, strong=True)}
                 for name, song in self.songs.items()]
        self.assertEqual(city_sounds.grooves_heard_elsewhere(facts),
                         {city: 0 for city in city_sounds.CITIES})

    def test_the_bars_of_a_style_differ_in_loud_hits_and_each_song_draws_another(self):
        def loud(bar):
            return {kind: [{i for i, c in enumerate(p) if c in "Xx"} for p in bar[kind]] for kind in bar}

        for style_name, style in grooves.STYLES.items():
            mains = style["mains"]
            for i, a in enumerate(mains):
                for b in mains[i + 1:]:
                    with self.subTest(style=style_name, bars=(a["kick"][0], b["kick"][0])):
                        self.assertNotEqual(loud(a), loud(b))
            alloc = songwriter._Allocator()
            drawn = set()
            for turn in range(len(mains)):
                main = grooves.kit(style_name, random.Random(turn), alloc)["grooves"]["main"]
                drawn.add(json.dumps([main["kick"], main[style["backbeat"]]]))
            with self.subTest(style=style_name):
                self.assertEqual(len(drawn), len(mains))

    def test_a_feel_puts_the_backbeat_where_it_says(self):
        rows = {"half": {8}, "double": {2, 6, 10, 14}}
        for style_name, style in grooves.STYLES.items():
            if style["feel"] not in rows:
                continue
            for bar in style["mains"]:
                for pattern in bar[style["backbeat"]]:
                    with self.subTest(style=style_name, pattern=pattern):
                        self.assertEqual({i for i, c in enumerate(pattern) if c in "Xx"}, rows[style["feel"]])
        feels = {sheet.get("feel", "straight") for sheet in SONGS}
        self.assertLessEqual({"straight", "half", "double"}, feels)

    def test_every_groove_belongs_to_one_city_and_its_songs_play_in_it(self):
        styles = {brief["name"]: brief["groove"] for brief in songwriter.load_songbook(DATA)["songs"]}
        for name, style in styles.items():
            with self.subTest(name):
                self.assertEqual(grooves.STYLES[style]["city"], CITIES[name])
        for city in city_sounds.CITIES[1:]:  # New York's level songs are hand-written
            with self.subTest(city):
                self.assertGreaterEqual(len({s for n, s in styles.items() if CITIES[n] == city}), 3)

    def test_forms_vary_in_length_intro_breaks_and_builds(self):
        orders = [len(song.pattern_lengths) for song in self.songs.values()]
        self.assertGreaterEqual(max(orders) - min(orders), 8, orders)
        counts = [Counter(part["section"] for part in sheet["form"]) for sheet in SONGS]
        intros = {next(p["patterns"] for p in sheet["form"] if p["section"] == "intro") for sheet in SONGS}
        self.assertGreaterEqual(len(intros), 3)
        for section in ("break", "build"):  # some songs go without, some have more than one
            with self.subTest(section):
                self.assertGreaterEqual(len({c[section] for c in counts}), 3)
        self.assertGreaterEqual(sum(1 for s in SONGS if city_sounds.mode_of(s) != "major") * 3, len(SONGS))

    def test_a_lift_moves_the_last_chorus_up_and_leaves_the_drums(self):
        brief = next(b for b in songwriter.load_songbook(DATA)["songs"] if b.get("lift"))
        lifted = songwriter.write_sheet(brief, songwriter._Allocator())
        plain = songwriter.write_sheet(dict(brief, lift=0), songwriter._Allocator())
        a, b = composer.compose(lifted), composer.compose(plain)
        self.assertEqual(a.drum_hits, b.drum_hits)
        self.assertEqual(a.total_rows, b.total_rows)
        up = [mt.Chord(c.split("|")[0]).root for c in lifted["progressions"]["chorus_lift"][0]]
        home = [mt.Chord(c.split("|")[0]).root for c in plain["progressions"]["chorus"][0]]
        self.assertEqual(up, [(r + brief["lift"]) % 12 for r in home])
        self.assertEqual([p["chords"] for p in lifted["form"]][-2:], ["chorus_lift", "outro_lift"])
        self.assertNotIn("chorus_lift", [p["chords"] for p in plain["form"]])


class Measures(unittest.TestCase):
    def test_timbre_of_a_sine_is_its_frequency_with_no_spread(self):
        for hz in (200.0, 1000.0, 3000.0):
            data = [int(20000 * math.sin(2 * math.pi * hz * i / 44100)) for i in range(20000)]
            mean, spread = city_sounds.timbre(Sample("sine", data, 44100))
            with self.subTest(hz):
                self.assertAlmostEqual(mean, hz, delta=hz * 0.02)
                self.assertLess(spread, hz * 0.1)

    def test_silence_and_a_short_loop_measure_without_error(self):
        self.assertEqual(city_sounds.timbre(Sample("quiet", [0] * 100, 22050)), (0.0, 0.0))
        looped = Sample("loop", [0, 1000, 0, -1000] * 4, 22050, 440.0, 8, 8)
        self.assertEqual(len(city_sounds._played(looped, 0.01)), 220)

    def test_a_ghost_note_alone_does_not_make_a_main_bar_differ(self):
        def song(ghost_kick):
            rows = [dict() for _ in range(composer.CHANNEL_COUNT)]
            for bar in range(4):
                for row, kind in ((0, "kick"), (8, "kick"), (4, "snare"), (12, "snare")):
                    rows[composer.CHANNELS[kind]][bar * 16 + row] = Cell(49, 1, 0x10 + 46)
                if ghost_kick:
                    rows[composer.CHANNELS["kick"]][bar * 16 + 14] = Cell(49, 1, 0x10 + 17)
            return composer.ComposedSong({"name": "s", "instruments": {}}, rows, 64, [64])

        plain, ghosted = song(False), song(True)
        self.assertNotEqual(city_sounds.main_groove(plain), city_sounds.main_groove(ghosted))
        self.assertEqual(city_sounds.main_groove(plain, strong=True), city_sounds.main_groove(ghosted, strong=True))

    def test_shared_grooves_count_every_song_of_a_shared_bar(self):
        facts = [{"groove": a} for a in ("x", "x", "y", "z", "z", "z", "w")]
        self.assertEqual(city_sounds.shared_grooves(facts), 5)


if __name__ == "__main__":
    unittest.main()
