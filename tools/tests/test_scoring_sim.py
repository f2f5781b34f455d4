"""The play model follows the game's rules for floors, queues, sets, points, grades and health."""
import unittest

from tools.levels import scoring_sim as sim
from tools.levels.scoring_sim import CUBE, KEYBOARD, PLAIN, SCORE, SHOE, SUPER


def play(beats=None, floors=((True, 5),) * 4, steps=200, constants=None, **changes):
    rules = sim.Rules(floors=list(floors))
    for key, value in changes.items():
        setattr(rules, key, value)
    return sim.Play(rules, constants or sim.Constants(), beats or {1000: (PLAIN, 0)}, steps)


def window_closes_until_loss(p, floor):
    for n in range(1, 40):
        before = (floor.crowd, floor.front)
        floor.attrition()
        if (floor.crowd, floor.front) != before:
            return n
    return None


class Floors(unittest.TestCase):
    def test_five_starting_dancers_are_four_in_the_crowd_and_one_in_front(self):
        floor = play().floors[0]
        self.assertEqual((floor.crowd, floor.front), (4, True))

    def test_attrition_is_faster_with_dancers_waiting(self):
        for waiting, expected in ((0, 16), (2, 15), (4, 14)):
            with self.subTest(waiting=waiting):
                p = play()
                floor = p.floors[0]
                floor.loose = [KEYBOARD, SHOE, KEYBOARD, SHOE][:waiting]
                self.assertEqual(window_closes_until_loss(p, floor), expected)

    def test_health_level_follows_crowd_size(self):
        p = play()
        for i, minimum in enumerate((3, 6, 10, 15)):
            p.rules.health_levels[i].min_dancers = minimum
        floor = p.floors[0]
        for crowd, expected in ((2, 0), (5, 1), (9, 2), (14, 3), (20, 3)):
            floor.crowd = crowd
            floor.reevaluate()
            self.assertEqual(floor.level_index, expected, crowd)

    def test_full_crowd_keeps_twenty(self):
        floor = play().floors[0]
        floor.crowd = 20
        floor.arrive()
        self.assertEqual(floor.crowd, 20)

    def test_horrible_with_three_dancer_penalty_stops_when_nobody_is_left(self):
        # One crowd dancer and one in front: both leave, the third loss is not taken.
        p = play(horrible_dancer_penalty=3)
        floor = p.floors[0]
        floor.crowd = 1
        floor.horrible()
        self.assertEqual((floor.crowd, floor.front), (0, False))


class Queue(unittest.TestCase):
    def test_five_equal_symbols_make_one_set_and_two_loose(self):
        floor = play().floors[0]
        for _ in range(5):
            floor.join_queue(KEYBOARD)
        self.assertEqual((floor.groups, len(floor.loose)), ({KEYBOARD: 1}, 2))

    def test_mixed_head_never_forms_a_set(self):
        floor = play().floors[0]
        for symbol in (KEYBOARD, SHOE, KEYBOARD, KEYBOARD):
            floor.join_queue(symbol)
        self.assertEqual(floor.groups, {})

    def test_sixth_symbol_at_a_full_queue_leaves(self):
        floor = play().floors[0]
        for symbol in (KEYBOARD, SHOE, KEYBOARD, SHOE, KEYBOARD, CUBE):
            floor.join_queue(symbol)
        self.assertEqual(floor.loose, [KEYBOARD, SHOE, KEYBOARD, SHOE, KEYBOARD])

    def test_three_sets_of_two_types_score_160(self):
        p = play()
        p.rules.multipliers = (1.5, 2.0, 2.5, 3.0)
        floor = p.floors[0]
        floor.level.type_bonus = (10, 0, 0, 0)
        floor.groups = {KEYBOARD: 2, SHOE: 1}
        p.score = 5
        floor.score_queue()
        self.assertEqual(p.score, 165)

    def test_loose_dancers_cost_points_and_join_the_crowd(self):
        p = play()
        floor = p.floors[0]
        floor.loose = [KEYBOARD, SHOE, CUBE]
        p.score = 100
        floor.score_queue()
        self.assertEqual((p.score, floor.crowd, floor.loose), (70, 7, []))


class ScoreAndGrades(unittest.TestCase):
    def test_score_never_goes_below_zero(self):
        p = play()
        p.score = 3
        p.add_points(-5)
        self.assertEqual(p.score, 0)

    def test_grade_counts_thresholds_until_one_is_missed(self):
        for grades, score, expected in (((100, 200, 300, 400), 250, 2), ((100, 200, 300, 400), 400, 4),
                                        ((100, 500, 300, 400), 350, 1)):
            p = play(grades=grades)
            p.score = score
            self.assertEqual(p.grade(), expected)


class Health(unittest.TestCase):
    def test_health_is_capped_and_zero_is_final(self):
        p = play(beats={50: (PLAIN, 0)})
        p.health = 99
        p.change_health(2)
        self.assertEqual(p.health, 100)
        p.health = 0.5
        p.change_health(-1)
        self.assertEqual(p.health, 0)
        p.change_health(10)
        self.assertEqual(p.health, 0)

    def test_empty_floor_drain_grows_with_empty_floors(self):
        for empty, loss in ((1, 1.5), (2, 1.95), (4, 2.85)):
            p = play(beats={5: (PLAIN, 0)})
            for floor in p.open_floors[:empty]:
                floor.crowd = 0
            p.step_arrived(1)
            self.assertAlmostEqual(50 - p.health, loss, places=6)

    def test_no_losses_after_the_last_beat(self):
        p = play(beats={5: (PLAIN, 0)})
        p.current_step = 10
        p.change_health(-5)
        self.assertEqual(p.health, 50)
        p.change_health(2)
        self.assertEqual(p.health, 52)


class Clicks(unittest.TestCase):
    def test_super_beat_reaches_every_open_floor(self):
        p = play(beats={20: (SUPER, 4)}, floors=((True, 5), (False, 0), (True, 5), (True, 5)))
        p.click(20, sim.PERFECT, 2)
        self.assertEqual([f.crowd for f in p.open_floors], [5, 5, 5])
        self.assertEqual(p.score, 5 + 3 * 15)

    def test_wrong_floor_is_horrible_even_when_perfect(self):
        p = play(beats={20: (PLAIN, 1)})
        p.click(20, sim.PERFECT, 0)
        self.assertEqual((p.verdicts[sim.HORRIBLE], p.floors[0].crowd, p.health), (1, 3, 49))

    def test_score_beat_cashes_the_sets_of_its_floor(self):
        p = play(beats={s: (KEYBOARD, 0) for s in (20, 21, 22)} | {23: (SCORE, 0)})
        for step in (20, 21, 22, 23):
            p.click(step, sim.GOOD, 0)
        self.assertEqual((p.sets_scored, p.floors[0].groups), (1, {}))
        self.assertEqual(p.score, 5 + 4 * 10 + 25)


class WholePlays(unittest.TestCase):
    BEATS = {s: (PLAIN, s % 2) for s in range(12, 190, 2)}

    def test_doing_nothing_loses_and_perfect_play_wins(self):
        rules = sim.Rules(floors=[(True, 5), (True, 5), (False, 0), (False, 0)])
        idle = sim.simulate(rules, sim.Constants(), self.BEATS, 200, sim.idle_player)
        perfect = sim.simulate(rules, sim.Constants(), self.BEATS, 200, sim.perfect_player)
        self.assertFalse(idle.won)
        self.assertIsNotNone(idle.lost_at_step)
        self.assertTrue(perfect.won)
        self.assertEqual(perfect.verdicts[sim.PERFECT], len(self.BEATS))
        self.assertEqual(perfect.biggest_combo, len(self.BEATS))

    def test_average_play_is_repeatable_for_a_seed(self):
        rules = sim.Rules(floors=[(True, 5), (True, 5), (False, 0), (False, 0)])
        first = sim.simulate(rules, sim.Constants(), self.BEATS, 200, sim.average_player(3))
        second = sim.simulate(rules, sim.Constants(), self.BEATS, 200, sim.average_player(3))
        self.assertEqual(first, second)
        self.assertGreater(first.verdicts[sim.MISS], 0)
        self.assertGreater(first.verdicts[sim.BAD], 0)


if __name__ == "__main__":
    unittest.main()
