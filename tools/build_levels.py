"""Content step: story levels and their beat lines, proven by the scoring simulation.

Every level of data/levels/stage_*.json gets a beat line generated from its song's drum hits.
The simulation plays it perfectly, naively (rainbow beats always on the first floor), at an
average standard and not at all; the build stops when a level cannot be won, when average play
loses it or when doing nothing does not. The grade thresholds come from those runs."""
import json
import statistics
from pathlib import Path
from typing import Dict, List, Tuple
from xml.sax.saxutils import quoteattr

import beatlines
import build_music
import composer
import scoring_sim as sim

AVERAGE_SEEDS = range(1, 13)
HEALTH_FIELDS = {  # XML attribute -> HealthLevel field
    "minDancers": "min_dancers", "clickPoints": "click_points", "perfectClickPoints": "perfect_points",
    "basePointsPerSet": "set_points", "dancerAttritionBeats": "attrition_beats",
    "badClickPointPenalty": "bad_penalty", "horribleClickPointPenalty": "horrible_penalty",
    "queuedDancerPointPenalty": "queued_penalty",
}
LEVEL_FIELDS = {
    "goodClickMS": "good_ms", "perfectClickMS": "perfect_ms", "horribleClickDancerPenalty": "horrible_dancer_penalty",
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


def prove(level: Dict, rules: sim.Rules, constants: sim.Constants, beats, song_steps: int) -> Dict:
    name = level["name"]
    perfect = sim.simulate(rules, constants, beats, song_steps, sim.perfect_player)
    naive = sim.simulate(rules, constants, beats, song_steps, sim.naive_perfect_player)
    idle = sim.simulate(rules, constants, beats, song_steps, sim.idle_player)
    averages = [sim.simulate(rules, constants, beats, song_steps, sim.average_player(seed)) for seed in AVERAGE_SEEDS]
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


def level_xml(level: Dict, beatline: str, grades) -> List[str]:
    attrs = {"name": level["name"], "song": level["song"], "beatline": beatline}
    attrs.update(level.get("attributes", {}))
    lines = [f"  <level {_attr_text(attrs)}>", "    <healthLevels>"]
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
    lines.append("  </level>")
    return lines


def build(data: Path, out: Path, work: Path) -> None:
    constants = sim.Constants.load(data / "global_constants.xml")
    songs = {sheet["name"]: sheet for sheet in build_music.song_sheets(data)}
    beat_dir = out / "levels" / "beatlines"
    beat_dir.mkdir(parents=True, exist_ok=True)
    report = {}
    for stage_file in sorted((data / "levels").glob("stage_*.json")):
        stage = json.loads(stage_file.read_text(encoding="utf-8"))
        lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<resources>"]
        for level in stage["levels"]:
            where = f"{stage_file}: level {level.get('name')}"
            if level["song"] not in songs:
                raise SystemExit(f"{where}: no song '{level['song']}' in data/music")
            events = composer.compose(songs[level["song"]]).event_map()
            floors = [i for i, f in enumerate(level["floors"]) if f[0]]
            beats = beatlines.generate(events, level["profile"], floors)
            rules = rules_for(level)
            try:
                proof = prove(level, rules, constants, beats, events["total_rows"] // 4)
            except LevelError as error:
                raise SystemExit(f"{where}: {error}") from error
            beatline = f"{level['name']}_bl"
            (beat_dir / f"{beatline}.xml").write_text("\n".join(beatlines.to_xml_lines(beatline, beats)) + "\n")
            lines += level_xml(level, beatline, proof["grades"])
            report[level["name"]] = {
                "beats": len(beats), "grades": proof["grades"], "perfect": proof["perfect"].score,
                "naive": proof["naive"].score, "average": proof["average_score"],
                "average_lowest_health": min(r.lowest_health for r in proof["averages"]),
                "idle_lost_at_step": proof["idle"].lost_at_step, "sets": proof["perfect"].sets,
            }
        lines.append("</resources>")
        (out / "levels").mkdir(parents=True, exist_ok=True)
        (out / "levels" / f"{stage['file']}.xml").write_text("\n".join(lines) + "\n")
    (work / "levels_report.json").write_text(json.dumps(report, indent=1, sort_keys=True) + "\n")
