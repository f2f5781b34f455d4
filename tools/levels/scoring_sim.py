"""A step-by-step model of a play of one level: judging, floors, dancers, queues, sets, score and
crowd health, as the game runs them. Used to prove levels winnable and to set grade thresholds."""
import random
import xml.etree.ElementTree as ET
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable, Dict, List, Optional, Tuple

NONE, PLAIN, SCORE, KEYBOARD, SHOE, CUBE, GLASSES, GUITAR, SUPER = range(9)
SYMBOL_TYPES = (KEYBOARD, SHOE, CUBE, GLASSES, GUITAR)
ANY_FLOOR = 4
CROWD_SPOTS = 20

PERFECT, GOOD, BAD, HORRIBLE, MISS = "perfect", "good", "bad", "horrible", "missed"


@dataclass
class Constants:
    max_loose: int = 5
    max_sets: int = 5
    symbols_per_set: int = 3
    safe_beats: int = 0

    @staticmethod
    def load(path: Path) -> "Constants":
        """Reads the tuning values of global_constants; missing ones keep the game's defaults."""
        c = Constants()
        if not path.exists():
            return c
        values = {e.get("name"): e.get("value") for e in ET.parse(path).getroot().iter() if e.get("name")}
        c.max_loose = int(values.get("MaxLooseSymbols", c.max_loose))
        c.max_sets = int(values.get("MaxSymbolSets", c.max_sets))
        c.symbols_per_set = int(values.get("SymbolsPerSet", c.symbols_per_set))
        c.safe_beats = int(values.get("SafeBeatsOnScoredSet", c.safe_beats))
        return c


@dataclass
class HealthLevel:
    min_dancers: int = 0
    click_points: int = 10
    perfect_points: int = 15
    set_points: int = 25
    attrition_beats: int = 16
    bad_penalty: int = 5
    horrible_penalty: int = 10
    queued_penalty: int = 10
    type_bonus: Tuple[int, int, int, int] = (0, 0, 0, 0)


@dataclass
class Rules:
    click_ms: int = 300
    good_ms: int = 250
    perfect_ms: int = 60
    horrible_dancer_penalty: int = 1
    base_queue_attrition: float = 1.0
    per_dancer_attrition: float = 0.25
    starting_points: int = 5
    horrible_health_loss: float = 1.0
    attrition_health_loss: float = 1.0
    good_health_boost: float = 2.0
    empty_floor_loss: float = 1.5
    empty_floor_multiplier: float = 0.3
    starting_health: float = 50.0
    rows_per_beat: int = 4
    beats_on_screen: int = 12
    health_levels: List[HealthLevel] = field(default_factory=lambda: [HealthLevel() for _ in range(5)])
    multipliers: Tuple[float, float, float, float] = (1.0, 1.0, 1.0, 1.0)
    floors: List[Tuple[bool, int]] = field(default_factory=lambda: [(True, 5)] * 4)
    grades: Tuple[int, int, int, int] = (0, 0, 0, 0)  # D, C, B, A


class Floor:
    def __init__(self, sim: "Play", index: int, starting: int):
        self.sim, self.index = sim, index
        self.level_index = 0
        self.level = sim.rules.health_levels[0]
        self.attrition_beats = self.level.attrition_beats
        self.countdown = 0
        self.crowd = 0
        self.front = False
        self.safe_left = 0
        self.loose: List[int] = []
        self.groups: Dict[int, int] = {}  # symbol type -> sets, in creation order
        for _ in range(starting):
            if self.crowd >= CROWD_SPOTS:
                break
            self.crowd += 1
        if not self.front and self.crowd:
            self.crowd -= 1
            self.move_to_front()
        self.reevaluate()

    @property
    def has_dancer(self) -> bool:
        return self.front or self.crowd > 0

    def reset_countdown(self, safe: int = 0):
        if safe > 0:
            self.safe_left = safe
        rpb = self.sim.rules.rows_per_beat
        self.countdown = self.attrition_beats * 4 // rpb if self.has_dancer else min(4 // rpb, 1)

    def move_to_front(self):
        self.front = True
        self.reset_countdown()

    def reevaluate(self):
        for i in range(4):
            if self.crowd < self.sim.rules.health_levels[i].min_dancers:
                self.level_index = i
                break
        self.level = self.sim.rules.health_levels[self.level_index]
        self.attrition_beats = self.level.attrition_beats

    def arrive(self):
        if self.front:
            if self.crowd < CROWD_SPOTS:
                self.crowd += 1
        self.move_to_front()
        self.reevaluate()

    def lose_dancer(self):
        if not self.front:
            self.reevaluate()
            return
        if self.safe_left > 0:
            self.reset_countdown()
            return
        self.front = False
        if self.crowd == 0:
            self.reset_countdown()
            self.reevaluate()
            return
        self.crowd -= 1
        self.move_to_front()
        self.reevaluate()

    def queue_size(self) -> int:
        return len(self.loose) + self.sim.constants.symbols_per_set * sum(self.groups.values())

    def join_queue(self, symbol: int):
        c = self.sim.constants
        self.loose.append(symbol)
        while len(self.loose) > c.max_loose:
            self.loose.pop()
        head = self.loose[: c.symbols_per_set]
        if len(head) < c.symbols_per_set or any(t != head[0] for t in head):
            return
        t = head[0]
        if t not in self.groups:
            if len(self.groups) >= c.max_sets:
                return
            self.groups[t] = 0
        self.groups[t] += 1
        del self.loose[: c.symbols_per_set]

    def score_queue(self):
        rules, sets = self.sim.rules, sum(self.groups.values())
        points = self.level.set_points * sets
        if sets >= 2:
            points = int(points * rules.multipliers[min(sets - 2, 3)])
        kinds = len(self.groups)
        if kinds >= 2:
            points += self.level.type_bonus[min(kinds - 2, 3)]
        self.sim.add_points(points)
        self.sim.sets_scored += sets
        penalty = len(self.loose) * self.level.queued_penalty
        if penalty:
            self.sim.add_points(-penalty)
        for _ in self.loose:
            self.arrive()
        self.loose = []
        if self.groups and self.sim.constants.safe_beats > 0:
            self.reset_countdown(self.sim.constants.safe_beats)
        self.groups = {}

    def hit(self, perfect: bool, beat_type: int):
        self.sim.add_points(self.level.perfect_points if perfect else self.level.click_points)
        if beat_type == SCORE:
            self.score_queue()
            self.arrive()
        elif beat_type in SYMBOL_TYPES:
            self.join_queue(beat_type)
        else:
            self.arrive()

    def horrible(self):
        for _ in range(self.sim.rules.horrible_dancer_penalty):
            self.lose_dancer()
            # A crowd dancer steps to the front after each loss; the count stops with nobody left.
            if not self.has_dancer:
                break

    def on_beat(self):
        if self.safe_left > 0:
            self.safe_left -= 1
            if self.safe_left == 0:
                self.reset_countdown()

    def attrition(self):
        rules = self.sim.rules
        self.countdown -= 1
        effective = self.countdown
        q = self.queue_size()
        if q > 0:
            effective = self.countdown - int(q * rules.per_dancer_attrition + rules.base_queue_attrition)
        if not self.has_dancer:
            if self.countdown <= 0:
                self.reset_countdown()
            return
        if effective <= 0:
            self.sim.change_health(-rules.attrition_health_loss)
            self.lose_dancer()


# A player decides, for one beat, the verdict it earns, the floor it clicks (None = no click) and
# whether the click comes before the step arrives.
Player = Callable[["Play", int, Tuple[int, int]], Tuple[str, Optional[int], bool]]


@dataclass
class Result:
    won: bool
    score: int
    grade: int
    lowest_health: float
    final_health: float
    lost_at_step: Optional[int]
    verdicts: Dict[str, int]
    sets: int
    biggest_combo: int


class Play:
    def __init__(self, rules: Rules, constants: Constants, beats: Dict[int, Tuple[int, int]], song_steps: int):
        self.rules, self.constants, self.beats = rules, constants, beats
        self.song_steps = song_steps
        self.last_beat = max(beats) if beats else -1
        self.score = rules.starting_points
        self.health = rules.starting_health
        self.lowest = self.health
        self.combo = self.biggest = 0
        self.current_step = 0
        self.lost_at: Optional[int] = None
        self.sets_scored = 0
        self.verdicts = {PERFECT: 0, GOOD: 0, BAD: 0, HORRIBLE: 0, MISS: 0}
        self.floors: List[Optional[Floor]] = [
            Floor(self, i, starting) if enabled else None for i, (enabled, starting) in enumerate(rules.floors)
        ]

    @property
    def open_floors(self) -> List[Floor]:
        return [f for f in self.floors if f is not None]

    def add_points(self, delta: int):
        self.score = 0 if self.score + delta < 1 else self.score + delta

    def grade(self) -> int:
        g = 0
        for threshold in self.rules.grades:
            if self.score < threshold:
                break
            g += 1
        return g

    def change_health(self, delta: float):
        if delta < 0 and self.last_beat < self.current_step:
            return
        if self.health <= 0:
            return
        self.health = min(max(self.health + delta, 0.0), 100.0)
        self.lowest = min(self.lowest, self.health)
        if self.health <= 0 and self.lost_at is None:
            self.lost_at = self.current_step

    def click(self, step: int, verdict: str, floor_index: Optional[int]):
        if floor_index is None or self.floors[floor_index] is None:
            return False
        floor = self.floors[floor_index]
        beat = self.beats.get(step)
        wrong = beat is None or (beat[1] != ANY_FLOOR and beat[1] != floor_index)
        if verdict == HORRIBLE or wrong:
            self.verdicts[HORRIBLE] += 1
            floor.horrible()
            self.add_points(-floor.level.horrible_penalty)
            self.combo = 0
            self.change_health(-self.rules.horrible_health_loss)
            return False
        if verdict == BAD:
            self.verdicts[BAD] += 1
            self.add_points(-floor.level.bad_penalty)
            self.combo = 0
            return False
        perfect = verdict == PERFECT
        targets = self.open_floors if beat[0] == SUPER else [floor]
        for target in targets:
            target.hit(perfect, beat[0])
        self.verdicts[verdict] += 1
        self.change_health(self.rules.good_health_boost)
        self.combo += 1
        self.biggest = max(self.biggest, self.combo)
        return True

    def step_arrived(self, step: int):
        """The music reaches step `step`; the next beat-line step is step + 1."""
        self.current_step = step + 1
        if step + 1 > self.last_beat:
            return
        for floor in self.open_floors:
            floor.on_beat()
        shown = self.rules.beats_on_screen * 4 // self.rules.rows_per_beat
        if any(s in self.beats for s in range(step, step + shown)):
            empty = sum(1 for f in self.open_floors if f.crowd == 0)
            if empty:
                r = self.rules
                self.change_health(-r.empty_floor_loss * (r.empty_floor_multiplier * (empty - 1) + 1))

    def window_closed(self, step: int, hit: bool):
        if step in self.beats and not hit:
            self.combo = 0
            if step not in self._clicked:
                self.verdicts[MISS] += 1
        for floor in self.open_floors:
            floor.attrition()

    def run(self, player: Player) -> Result:
        self._clicked = set()
        for step in range(self.song_steps):
            hit = False
            beat = self.beats.get(step)
            if beat is not None and self.health > 0:
                verdict, floor_index, early = player(self, step, beat)
                if floor_index is not None:
                    self._clicked.add(step)
                if early:
                    hit = self.click(step, verdict, floor_index)
                    self.step_arrived(step)
                else:
                    self.step_arrived(step)
                    hit = self.click(step, verdict, floor_index)
            else:
                self.step_arrived(step)
            self.window_closed(step, hit)
            if self.health <= 0:
                break
        won = self.health > 0
        return Result(won, self.score, self.grade(), self.lowest, self.health, self.lost_at, dict(self.verdicts),
                      self.sets_scored, self.biggest)


def choose_floor(play: Play, beat: Tuple[int, int]) -> int:
    """Where a thoughtful player clicks a beat: its own floor, or for a rainbow beat the best one."""
    beat_type, colour = beat
    if colour != ANY_FLOOR:
        return colour
    floors = play.open_floors
    if beat_type in SYMBOL_TYPES:
        def fits(f: Floor):
            return bool(f.loose) and all(t == beat_type for t in f.loose)
        matching = [f for f in floors if fits(f)] or [f for f in floors if not f.loose] or floors
        return min(matching, key=lambda f: f.countdown).index
    if beat_type == SCORE:
        return max(floors, key=lambda f: (sum(f.groups.values()), -len(f.loose))).index
    return min(floors, key=lambda f: (f.crowd, f.countdown)).index


def perfect_player(play: Play, step: int, beat: Tuple[int, int]):
    return PERFECT, choose_floor(play, beat), True


def naive_perfect_player(play: Play, step: int, beat: Tuple[int, int]):
    """Perfect timing, but a rainbow beat always goes to the first open floor."""
    colour = beat[1] if beat[1] != ANY_FLOOR else play.open_floors[0].index
    return PERFECT, colour, True


def idle_player(play: Play, step: int, beat: Tuple[int, int]):
    return MISS, None, False


def average_player(seed: int, odds=(0.22, 0.48, 0.12, 0.05, 0.13)):
    """Some perfect and many good clicks, some bad ones, a few on the wrong floor, some misses."""
    rng = random.Random(seed)
    names = (PERFECT, GOOD, BAD, HORRIBLE, MISS)

    def player(play: Play, step: int, beat: Tuple[int, int]):
        verdict = rng.choices(names, odds)[0]
        early = rng.random() < 0.5
        if verdict == MISS:
            return MISS, None, early
        floor = choose_floor(play, beat)
        if verdict == HORRIBLE:
            others = [f.index for f in play.open_floors if f.index != floor]
            floor = rng.choice(others) if others else floor
        return verdict, floor, early

    return player


def simulate(rules: Rules, constants: Constants, beats: Dict[int, Tuple[int, int]], song_steps: int,
             player: Player) -> Result:
    return Play(rules, constants, beats, song_steps).run(player)
