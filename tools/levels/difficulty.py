"""Measured difficulty: simulated players of graded skill play a level over the game's rules.

A player of skill s (0 = hopeless, 1 = flawless) clicks with a timing spread that narrows as s
rises, misses some beats and clicks some on the wrong floor. The level's difficulty is the weakest
skill at which most such players win it."""
import random
from typing import Dict, List, Tuple

from tools.levels import scoring_sim as sim

PLAYER_SEEDS = range(1, 5)
WINNERS_NEEDED = 3  # of the four players at a skill
SEARCH_STEPS = 7  # bisection to 1/128 of the skill scale


def timing_spread_ms(skill: float) -> float:
    return 15.0 + (1.0 - skill) * 235.0


def skilled_player(skill: float, seed: int, rules: sim.Rules):
    rng = random.Random(seed * 7919 + int(skill * 1000))
    spread = timing_spread_ms(skill)
    wrong_floor = (1.0 - skill) * 0.25
    miss = (1.0 - skill) * 0.35
    half_window = rules.click_ms / 2

    def player(play: sim.Play, step: int, beat: Tuple[int, int]):
        if rng.random() < miss:
            return sim.MISS, None, rng.random() < 0.5
        error = rng.gauss(0.0, spread)
        off = abs(error)
        if off > half_window:
            return sim.MISS, None, error < 0
        if off <= rules.perfect_ms / 2:
            verdict = sim.PERFECT
        elif off <= rules.good_ms / 2:
            verdict = sim.GOOD
        else:
            verdict = sim.BAD
        floor = sim.choose_floor(play, beat)
        if rng.random() < wrong_floor:
            others = [f.index for f in play.open_floors if f.index != floor]
            if others:
                return sim.HORRIBLE, rng.choice(others), error < 0
        return verdict, floor, error < 0

    return player


def wins_at(skill: float, rules: sim.Rules, constants: sim.Constants, draws: List[Dict], steps: int) -> bool:
    won = 0
    for k, seed in enumerate(PLAYER_SEEDS):
        beats = draws[k % len(draws)]
        won += sim.simulate(rules, constants, beats, steps, skilled_player(skill, seed, rules)).won
    return won >= WINNERS_NEEDED


def needed_skill(rules: sim.Rules, constants: sim.Constants, draws: List[Dict], steps: int) -> float:
    """The weakest skill at which most players win (bisection: winning grows with skill)."""
    low, high = 0.0, 1.0
    if wins_at(low, rules, constants, draws, steps):
        return 0.0
    for _ in range(SEARCH_STEPS):
        middle = (low + high) / 2
        if wins_at(middle, rules, constants, draws, steps):
            high = middle
        else:
            low = middle
    return round(high, 3)
