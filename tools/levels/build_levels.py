"""Content step: story and free-play levels and their beat lines, proven by the scoring simulation.

Every level of data/levels/stage_*.json and every difficulty of data/levels/freeplay.json gets a
beat line generated from its song's drum hits. A file's "defaults" apply to each of its levels.
The simulation plays it perfectly, naively (rainbow beats always on the first floor), at an
average standard and not at all; the build stops when a level cannot be won, when average play
loses it or when doing nothing does not. The grade thresholds come from those runs. Where a beat
line has random beats, every proof is made on several draws of them. Players of graded skill then
measure how hard each level is (levels_report.json in the work folder)."""
import copy
import json
import random
import statistics
import xml.etree.ElementTree as ET
from pathlib import Path
from typing import Dict, List, Tuple
from xml.sax.saxutils import quoteattr

from tools.levels import beatlines, difficulty
from tools.levels import scoring_sim as sim
from tools.music import build_music, composer

AVERAGE_SEEDS = range(1, 13)
RANDOM_DRAWS = range(1, 5)
HEALTH_FIELDS = {  # XML attribute -> HealthLevel field
    "minDancers": "min_dancers", "clickPoints": "click_points", "perfectClickPoints": "perfect_points",
    "basePointsPerSet": "set_points", "dancerAttritionBeats": "attrition_beats",
    "badClickPointPenalty": "bad_penalty", "horribleClickPointPenalty": "horrible_penalty",
    "queuedDancerPointPenalty": "queued_penalty",
}
LEVEL_FIELDS = {
    "clickWindowMS": "click_ms", "goodClickMS": "good_ms", "perfectClickMS": "perfect_ms", "horribleClickDancerPenalty": "horrible_dancer_penalty",
    "baseQueueAttritionPenalty": "base_queue_attrition", "perDancerAttritionPenalty": "per_dancer_attrition",
    "startingPoints": "starting_points", "horribleClickGlobalHealthLoss": "horrible_health_loss",
    "dancerAttritionGlobalHealthLoss": "attrition_health_loss", "goodClickGlobalHealthBoost": "good_health_boost",
    "emptyFloorPerBeatHealthLoss": "empty_floor_loss", "emptyFloorHealthLossMultiplier": "empty_floor_multiplier",
    "startingGlobalHealth": "starting_health", "rowsPerBeat": "rows_per_beat", "beatsOnScreen": "beats_on_screen",
}
MULTIPLIERS = ("x2_SetMultiplier", "x3_SetMultiplier", "x4_SetMultiplier", "x5_SetMultiplier")
GRADES = ("grade_D", "grade_C", "grade_B", "grade_A")


class LevelError(ValueError):
    pass


def rules_for(level: Dict) -> sim.Rules:
    rules = sim.Rules()
    attrs = level.get("attributes", {})
    for xml_name, field_name in LEVEL_FIELDS.items():
        if xml_name in attrs:
            setattr(rules, field_name, type(getattr(rules, field_name))(attrs[xml_name]))
    levels = []
    for values in level["healthLevels"]:
        h = sim.HealthLevel()
        for key, field_name in HEALTH_FIELDS.items():
            if key in values:
                setattr(h, field_name, int(values[key]))
            elif key.endswith("Penalty") and key in attrs:
                setattr(h, field_name, int(attrs[key]))
        h.type_bonus = tuple(int(values.get(f"setTypeBonus{i}", 0)) for i in (2, 3, 4, 5))
        levels.append(h)
    if len(levels) != 5:
        raise LevelError(f"level {level['name']}: needs 5 health levels")
    rules.health_levels = levels
    rules.multipliers = tuple(float(level["setMultipliers"].get(k, 1.0)) for k in MULTIPLIERS)
    rules.floors = [(bool(f[0]), int(f[1])) for f in level["floors"]]
    return rules


def _round(value: float) -> int:
    step = 50 if value >= 1000 else 10
    return int(round(value / step) * step)


def grade_thresholds(perfect: int, average: int) -> Tuple[int, int, int, int]:
    """D for a shaky play, C for an average one, B and A between average and flawless."""
    d = _round(average * 0.5)
    c = _round(average * 0.85)
    b = _round(average + 0.4 * (perfect - average))
    a = _round(average + 0.75 * (perfect - average))
    grades = [max(d, 10)]
    for value in (c, b, a):
        grades.append(max(value, grades[-1] + 10))
    if grades[-1] > perfect:
        raise LevelError(f"grade A ({grades[-1]}) is above a perfect play ({perfect})")
    return tuple(grades)


def prove(level: Dict, rules: sim.Rules, constants: sim.Constants, beats, song_steps: int, draws=None) -> Dict:
    """Perfect, naive and idle play on every draw of the random beats; average play spread over them."""
    name = level["name"]
    draws = draws or [beats]
    perfects = [sim.simulate(rules, constants, d, song_steps, sim.perfect_player) for d in draws]
    naives = [sim.simulate(rules, constants, d, song_steps, sim.naive_perfect_player) for d in draws]
    idles = [sim.simulate(rules, constants, d, song_steps, sim.idle_player) for d in draws]
    perfect = min(perfects, key=lambda r: (r.won, r.score))
    naive = min(naives, key=lambda r: (r.won, r.score))
    idle = max(idles, key=lambda r: r.won)
    averages = [sim.simulate(rules, constants, draws[k % len(draws)], song_steps, sim.average_player(seed))
                for k, seed in enumerate(AVERAGE_SEEDS)]
    if not perfect.won or not naive.won:
        raise LevelError(f"level {name}: perfect play loses (health {perfect.final_health:.1f})")
    lost = [seed for seed, r in zip(AVERAGE_SEEDS, averages) if not r.won]
    if lost:
        raise LevelError(f"level {name}: average play loses with seeds {lost}")
    if idle.won:
        raise LevelError(f"level {name}: a player who does nothing wins")
    average_score = int(statistics.median(r.score for r in averages))
    return {
        "perfect": perfect, "naive": naive, "idle": idle, "averages": averages,
        "grades": grade_thresholds(min(perfect.score, naive.score), average_score),
        "average_score": average_score,
    }


def _attr_text(attrs: Dict) -> str:
    return " ".join(f"{k}={quoteattr(str(v))}" for k, v in attrs.items())


def level_xml(level: Dict, beatline: str, grades, tag: str = "level") -> List[str]:
    attrs = {"name": level["name"], "song": level["song"], "beatline": beatline}
    attrs.update(level.get("attributes", {}))
    lines = [f"  <{tag} {_attr_text(attrs)}>", "    <healthLevels>"]
    for i, values in enumerate(level["healthLevels"], start=1):
        lines.append(f"      <health_{i} {_attr_text(values)}/>")
    lines += ["    </healthLevels>", "    <grades>", '      <grade_F minPoints="0"/>']
    lines += [f'      <{tag} minPoints="{value}"/>' for tag, value in zip(GRADES, grades)]
    lines += ["    </grades>", f"    <setMultipliers {_attr_text(level['setMultipliers'])}/>", "    <danceFloors>"]
    for i, (enabled, starting) in enumerate(level["floors"], start=1):
        lines.append(f'      <danceFloor{i} enabled="{"true" if enabled else "false"}" startingDancers="{starting}"/>')
    lines.append("    </danceFloors>")
    if level.get("trophies"):
        lines.append("    <trophies>")
        lines += [f"      <task type={quoteattr(t)}/>" for t in level["trophies"]]
        lines.append("    </trophies>")
    lines.append(f"  </{tag}>")
    return lines


def merged(defaults: Dict, level: Dict) -> Dict:
    """The level over its file's defaults; dictionaries merge key by key, the rest is replaced."""
    result = copy.deepcopy(defaults)
    for key, value in level.items():
        if isinstance(value, dict) and isinstance(result.get(key), dict):
            result[key] = merged(result[key], value)
        else:
            result[key] = copy.deepcopy(value)
    return result


def load_randomizers(data: Path) -> Dict[str, List[Tuple[float, int, int]]]:
    """The randomizers of random_beats.xml as (weight, beat type, colour) choices."""
    path = data / "random_beats.xml"
    if not path.exists():
        return {}
    words = {word: kind for kind, word in beatlines.TYPE_WORDS.items()}
    table = {}
    try:
        for randomizer in ET.parse(path).getroot().iter("randomBeat"):
            choices = [(float(c.get("weight", 0)), words.get(c.get("type", "plain"), sim.PLAIN),
                        int(c.get("color", 4))) for c in randomizer]
            table[randomizer.get("name")] = [c for c in choices if c[0] > 0]
    except (ET.ParseError, ValueError) as error:
        raise SystemExit(f"{path}: {error}") from error
    return table


class LevelMaker:
    def __init__(self, data: Path, out: Path):
        self.constants = sim.Constants.load(data / "global_constants.xml")
        self.songs = {sheet["name"]: sheet for sheet in build_music.song_sheets(data)}
        self.events = {}
        self.randomizers = load_randomizers(data)
        self.beat_dir = out / "levels" / "beatlines"
        self.beat_dir.mkdir(parents=True, exist_ok=True)
        self.report = {}
        self.plays = {}  # what the difficulty measurement replays

    def song_events(self, name: str) -> Dict:
        if name not in self.events:
            self.events[name] = composer.compose(self.songs[name]).event_map()
        return self.events[name]

    def make(self, level: Dict, beatline: str, source: str, tag: str = "level") -> List[str]:
        """The level's XML, its beat line written and proven; `source` names the file for errors."""
        where = f"{source}: level {level.get('name')}"
        if level.get("song") not in self.songs:
            raise SystemExit(f"{where}: no song '{level.get('song')}' in data/music or data/songbook.json")
        events = self.song_events(level["song"])
        floors = [i for i, f in enumerate(level["floors"]) if f[0]]
        beats = beatlines.generate(events, level["profile"], floors)
        randoms = beatlines.mark_random(beats, level["profile"])
        for name in set(randoms.values()):
            if name not in self.randomizers:
                raise SystemExit(f"{where}: no random beat '{name}' in data/random_beats.xml")
            if any(c[2] not in floors and c[2] != sim.ANY_FLOOR for c in self.randomizers[name]):
                raise SystemExit(f"{where}: random beat '{name}' can draw a floor the level does not open")
        draws = [beatlines.resolve(beats, randoms, self.randomizers, random.Random(seed)) for seed in RANDOM_DRAWS] \
            if randoms else [beats]
        rules = rules_for(level)
        try:
            proof = prove(level, rules, self.constants, beats, events["total_rows"] // 4, draws)
        except LevelError as error:
            raise SystemExit(f"{source}: {error}") from error
        lines = beatlines.to_xml_lines(beatline, beats, randoms=randoms)
        (self.beat_dir / f"{beatline}.xml").write_text("\n".join(lines) + "\n")
        self.report[f"{level['name']}/{beatline}"] = {
            "level": level["name"], "song": level["song"], "beatline": beatline, "floors": len(floors),
            "beats": len(beats), "random_beats": len(randoms), "grades": proof["grades"],
            "perfect": proof["perfect"].score, "naive": proof["naive"].score, "average": proof["average_score"],
            "average_lowest_health": min(r.lowest_health for r in proof["averages"]),
            "idle_lost_at_step": proof["idle"].lost_at_step, "sets": proof["perfect"].sets,
        }
        rules.grades = proof["grades"]
        self.plays[f"{level['name']}/{beatline}"] = (rules, draws, events["total_rows"] // 4)
        return level_xml(level, beatline, proof["grades"], tag)


def _read(path: Path) -> Dict:
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except json.JSONDecodeError as error:
        raise SystemExit(f"{path}: line {error.lineno}: {error.msg}") from error


def build_story(maker: LevelMaker, data: Path, out: Path) -> None:
    for stage_file in sorted((data / "levels").glob("stage_*.json")):
        stage = _read(stage_file)
        lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<resources>"]
        for raw in stage["levels"]:
            level = merged(stage.get("defaults", {}), raw)
            lines += maker.make(level, f"{level['name']}_bl", str(stage_file))
        lines.append("</resources>")
        (out / "levels" / f"{stage['file']}.xml").write_text("\n".join(lines) + "\n")


DIFFICULTY_WORDS = ("easy", "medium", "hard")


def free_level_name(song: str) -> str:
    return "free_" + (song[len("song_"):] if song.startswith("song_") else song)


def build_free_play(maker: LevelMaker, data: Path, out: Path) -> None:
    path = data / "levels" / "freeplay.json"
    if not path.exists():
        return
    table = _read(path)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- Every song in three difficulties: easy, medium, hard, in this order and with one name. -->",
             "<resources>"]
    for entry in table["songs"]:
        difficulties = entry.get("difficulties", [])
        if len(difficulties) != 3:
            raise SystemExit(f"{path}: song {entry.get('song')}: needs 3 difficulties, has {len(difficulties)}")
        name = free_level_name(entry["song"])
        for index, raw in enumerate(difficulties):
            level = merged(merged(table.get("defaults", {}), table["difficulty_defaults"][index]), raw)
            level["name"], level["song"] = name, entry["song"]
            beatline = f"{name}_{DIFFICULTY_WORDS[index]}_bl"
            lines += maker.make(level, beatline, f"{path} ({DIFFICULTY_WORDS[index]})", "freeLevel")
    lines.append("</resources>")
    (out / "levels" / f"{table['file']}.xml").write_text("\n".join(lines) + "\n")


def build(data: Path, out: Path, work: Path) -> None:
    (out / "levels").mkdir(parents=True, exist_ok=True)
    maker = LevelMaker(data, out)
    build_story(maker, data, out)
    build_free_play(maker, data, out)
    for key, (rules, draws, steps) in maker.plays.items():
        maker.report[key]["needed_skill"] = difficulty.needed_skill(rules, maker.constants, draws, steps)
    (work / "levels_report.json").write_text(json.dumps(maker.report, indent=1, sort_keys=True) + "\n")
