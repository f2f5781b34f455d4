"""Players of graded skill: better players win more, and narrower click windows need more skill."""
import json
import unittest

from tools.common.paths import DATA
from tools.levels import beatlines, build_levels, difficulty
from tools.levels import scoring_sim as sim
from tools.music import build_music, composer

STAGE = json.loads((DATA / "levels" / "stage_1.json").read_text())
SHEETS = {s["name"]: s for s in build_music.song_sheets(DATA)}


def level_play(level):
    events = composer.compose(SHEETS[level["song"]]).event_map()
    floors = [i for i, f in enumerate(level["floors"]) if f[0]]
    return build_levels.rules_for(level), [beatlines.generate(events, level["profile"], floors)], \
        events["total_rows"] // 4


class SkilledPlayers(unittest.TestCase):
    def setUp(self):
        self.rules, self.draws, self.steps = level_play(STAGE["levels"][2])

    def test_flawless_players_win_and_hopeless_ones_lose(self):
        self.assertTrue(difficulty.wins_at(1.0, self.rules, sim.Constants(), self.draws, self.steps))
        self.assertFalse(difficulty.wins_at(0.0, self.rules, sim.Constants(), self.draws, self.steps))

    def test_timing_spread_narrows_with_skill(self):
        spreads = [difficulty.timing_spread_ms(s / 4) for s in range(5)]
        self.assertEqual(spreads, sorted(spreads, reverse=True))

    def test_narrower_windows_need_more_skill(self):
        wide = difficulty.needed_skill(self.rules, sim.Constants(), self.draws, self.steps)
        self.rules.good_ms, self.rules.perfect_ms = 120, 30
        narrow = difficulty.needed_skill(self.rules, sim.Constants(), self.draws, self.steps)
        self.assertGreater(narrow, wide)
        self.assertTrue(0.0 < wide < narrow <= 1.0)

    def test_players_are_repeatable(self):
        first = sim.simulate(self.rules, sim.Constants(), self.draws[0], self.steps,
                             difficulty.skilled_player(0.5, 3, self.rules))
        second = sim.simulate(self.rules, sim.Constants(), self.draws[0], self.steps,
                              difficulty.skilled_player(0.5, 3, self.rules))
        self.assertEqual(first, second)


if __name__ == "__main__":
    unittest.main()
