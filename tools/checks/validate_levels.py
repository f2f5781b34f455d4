"""Checks of the validator for the story, free play, random beats and cities as a whole: counts per
stage, free-play triples that a story level unlocks, beats only on open floors, randomizers that can
draw, and the city backgrounds and menu loops the stages need."""
import re

STAGES = range(1, 8)
CITIES = range(1, 5)
MAX_LEVELS_PER_STAGE = 5  # podiums of the level selection
FLOOR_COUNT = 4
ANY_FLOOR = 4
LIGHT_LAYERS = ("good", "rad", "super_rad")
# Files whose whole purpose is their content: an empty one is a stand-in, not a finished file.
CONTENT_FILES = [f"levels_{n}" for n in STAGES] + ["freeplay_levels", "random_beats"] + [f"city_{n}" for n in CITIES]


def _tags(validator, file, tag):
    return [r for r in validator.data.by_file.get(file, []) if r.tag == tag]


def check_content_files(validator):
    for file in CONTENT_FILES:
        if file in validator.data.trees and not validator.data.by_file.get(file):
            validator.report.error(f"{file}.xml", "holds nothing: an empty stand-in")


def check_stages(validator):
    for stage in STAGES:
        levels = _tags(validator, f"levels_{stage}", "level")
        if not levels:
            validator.report.error(f"levels_{stage}.xml", f"stage {stage} has no level: it cannot be opened")
        elif len(levels) > MAX_LEVELS_PER_STAGE:
            validator.report.error(levels[MAX_LEVELS_PER_STAGE].node.where(),
                                   f"stage {stage} has {len(levels)} levels; the level selection shows "
                                   f"{MAX_LEVELS_PER_STAGE}")


def check_free_play(validator):
    records = _tags(validator, "freeplay_levels", "freeLevel")
    story_songs = {(r.node.get("song") or "").lower() for r in validator.data.resources.values() if r.tag == "level"}
    for first in range(0, len(records), 3):
        triple = records[first:first + 3]
        where = triple[0].node.where()
        if len(triple) < 3 or len({r.name.lower() for r in triple}) != 1:
            validator.report.error(where, f'free-play song "{triple[0].name}" needs three records in a row with its '
                                          "name (easy, medium, hard)")
            return  # the grouping is off from here on
        if len({(r.node.get("song") or "").lower() for r in triple}) != 1:
            validator.report.error(where, f'the three difficulties of "{triple[0].name}" play different songs')
        if (triple[0].node.get("song") or "").lower() not in story_songs:
            validator.report.error(where, f'free-play song "{triple[0].node.get("song")}" is no story level\'s song: '
                                          "winning a story level is what opens it")


def _open_floors(level):
    floors = set()
    for holder in (n for n in level.children if n.tag == "danceFloors"):
        for node in holder.children:
            match = re.fullmatch(r"danceFloor([1-4])", node.tag)
            if match and node.get("enabled") == "true":
                floors.add(int(match.group(1)) - 1)
    return floors


def check_beats_on_open_floors(validator):
    for res in list(validator.data.resources.values()):
        if res.tag not in ("level", "freeLevel"):
            continue
        line = validator.data.find(res.node.get("beatline"))
        if line is None or line.tag != "beatline":
            continue  # reported by the reference check
        floors = _open_floors(res.node) | {ANY_FLOOR}
        for beat in (n for n in line.node.iter() if n.tag == "beat"):
            colours = {beat.get("color", "4")}
            randomizer = validator.data.find(beat.get("randomBeat"))
            if randomizer is not None and randomizer.tag == "randomBeat":
                colours = {c.get("color", "4") for c in randomizer.node.children}
            for colour in colours:
                if colour.isdigit() and int(colour) not in floors and beat.get("type") != "super":
                    validator.report.error(beat.where(), f'beat on floor {colour}, which level "{res.name}" '
                                                         "does not open")


def check_random_beat(validator, res):
    usable = 0
    for choice in res.node.children:
        try:
            weight = float(choice.get("weight", "0"))
        except ValueError:
            validator.report.error(choice.where(), f'weight "{choice.get("weight")}" is not a number')
            continue
        usable += weight > 0
        if choice.get("color", "4") not in ("0", "1", "2", "3", "4"):
            validator.report.error(choice.where(), f'choice color "{choice.get("color")}" is not 0 to 4')
        if choice.get("type", "plain") not in validator.BEAT_WORDS:
            validator.report.warn(choice.where(), f'choice type "{choice.get("type")}" is not a type word')
    if not usable:
        validator.report.error(res.node.where(), f'random beat "{res.name}" has no choice with a weight above 0')


def check_cities(validator):
    for city in CITIES:
        res = validator.data.find(f"bg_city_{city}Layout")
        if res is None or res.tag != "scenelayout":
            validator.report.error(f"city_{city}.xml", f'"bg_city_{city}Layout" is missing: the city has no club')
            continue
        if res.file != f"city_{city}":
            validator.report.error(res.node.where(), f"bg_city_{city}Layout belongs in city_{city}.xml")
        root = next((n for n in res.node.children if n.tag == "scenenode"), None)
        for layer in LIGHT_LAYERS if root is not None else []:
            validator.child(root, layer, root.where())
        validator.expect(f"music_loop_city_{city}", {"sound"}, "game_sounds.xml")


def run(validator):
    check_content_files(validator)
    check_stages(validator)
    check_free_play(validator)
    check_beats_on_open_floors(validator)
    check_cities(validator)
