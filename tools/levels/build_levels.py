"""Content step: story and free-play levels and their beat lines, proven over the game's own rules.

Every level of data/levels/stage_*.json and every difficulty of data/levels/freeplay.json gets a
beat line generated from its song's drum hits. A file's "defaults" apply to each of its levels.
The game's zembrala-rules tool (rules_tool) plays it perfectly, naively (rainbow beats always on
the first floor), at an average standard and not at all; the build stops when a level cannot be
won, when average play loses it or when doing nothing does not. The grade thresholds come from
those runs. Where a beat line has random beats, every proof is made on several draws of them.
Players of graded skill then measure how hard each level is (levels_report.json in the work
folder)."""
import copy
import json
import xml.etree.ElementTree as ET
from pathlib import Path
from typing import Dict, List, Tuple
from xml.sax.saxutils import quoteattr

from tools.levels import beatlines, rules_tool
from tools.levels.beat_types import ANY_FLOOR, PLAIN
from tools.music import build_music, composer

GRADES = ("grade_D", "grade_C", "grade_B", "grade_A")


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
            choices = [(float(c.get("weight", 0)), words.get(c.get("type", "plain"), PLAIN),
                        int(c.get("color", 4))) for c in randomizer]
            table[randomizer.get("name")] = [c for c in choices if c[0] > 0]
    except (ET.ParseError, ValueError) as error:
        raise SystemExit(f"{path}: {error}") from error
    return table


class LevelMaker:
    def __init__(self, data: Path, out: Path, work: Path):
        self.data = data
        self.songs = {sheet["name"]: sheet for sheet in build_music.song_sheets(data)}
        self.events = {}
        self.randomizers = load_randomizers(data)
        self.beat_dir = out / "levels" / "beatlines"
        self.beat_dir.mkdir(parents=True, exist_ok=True)
        # Each level alone in a file for the rules tool: a free-play song's records come in threes.
        self.proof_dir = work / "level-proofs"
        self.report = {}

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
            if any(c[2] not in floors and c[2] != ANY_FLOOR for c in self.randomizers[name]):
                raise SystemExit(f"{where}: random beat '{name}' can draw a floor the level does not open")
        lines = beatlines.to_xml_lines(beatline, beats, randoms=randoms)
        line_file = self.beat_dir / f"{beatline}.xml"
        line_file.write_text("\n".join(lines) + "\n")
        self.proof_dir.mkdir(parents=True, exist_ok=True)
        level_file = self.proof_dir / f"{beatline}.xml"
        level_file.write_text("\n".join(['<?xml version="1.0" encoding="UTF-8"?>', "<resources>"]
                                        + level_xml(level, beatline, (0, 0, 0, 0)) + ["</resources>"]) + "\n")
        try:
            proof = rules_tool.prove(level_file, line_file, level["name"], events["total_rows"] // 4, self.data)
        except rules_tool.ProofError as error:
            raise SystemExit(f"{source}: {error}") from error
        self.report[f"{level['name']}/{beatline}"] = {
            "level": level["name"], "song": level["song"], "beatline": beatline, "floors": len(floors),
            "beats": len(beats), "random_beats": len(randoms), "grades": proof["grades"],
            "perfect": proof["perfect"]["score"], "naive": proof["naive"]["score"], "average": proof["average_score"],
            "average_lowest_health": proof["average_lowest_health"],
            "idle_lost_at_step": proof["idle"]["lost_at_step"], "sets": proof["perfect"]["sets"],
            "needed_skill": proof["needed_skill"],
        }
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
    maker = LevelMaker(data, out, work)
    build_story(maker, data, out)
    build_free_play(maker, data, out)
    (work / "levels_report.json").write_text(json.dumps(maker.report, indent=1, sort_keys=True) + "\n")
