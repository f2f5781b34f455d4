"""Writes a level's beat line from the song's drum hits and a difficulty profile.

Beats fall on steps where the kick, snare or clap hits; how many of them depends on the section
and the profile. Floors take turns in patterns that change every phrase, symbol runs on one
floor lead up to a Score beat on a phrase start, and Super beats mark the big moments."""
from typing import Dict, List, Tuple

from tools.levels.beat_types import ANY_FLOOR, CUBE, GLASSES, GUITAR, KEYBOARD, PLAIN, SCORE, SHOE, SUPER

ROWS_PER_STEP = 4
STEPS_PER_BAR = 4
STEPS_PER_PHRASE = 16
SYMBOL_ORDER = (KEYBOARD, SHOE, CUBE, GLASSES, GUITAR)
TYPE_WORDS = {PLAIN: "plain", SCORE: "score", KEYBOARD: "keyboard", SHOE: "shoe", CUBE: "cube",
              GLASSES: "glasses", GUITAR: "guitar", SUPER: "super"}

# Which steps of a bar carry beats, by density name.
DENSITY = {
    "none": (),
    "bar": (0,),
    "half": (0, 2),
    "all": (0, 1, 2, 3),
}


def section_at(events: Dict, row: int) -> str:
    for name, start, end in events["sections"]:
        if start <= row < end:
            return name
    return ""


def drum_steps(events: Dict) -> List[int]:
    rows = set()
    for kind in ("kick", "snare", "clap"):
        rows.update(r for r in events["drum_hits"].get(kind, []) if r % ROWS_PER_STEP == 0)
    return sorted(r // ROWS_PER_STEP for r in rows)


def _floor_walk(floors: List[int], phrase: int, index_in_phrase: int) -> int:
    """Floor of the n-th beat of a phrase; the walk changes from phrase to phrase."""
    n = len(floors)
    style = phrase % 3
    if n == 1:
        return floors[0]
    if style == 0:  # round the club
        return floors[index_in_phrase % n]
    if style == 1:  # back and forth between two floors, then the next pair
        pair = (index_in_phrase // 4) % n
        return floors[(pair + index_in_phrase % 2) % n]
    return floors[(index_in_phrase // 2) % n]  # two on a floor, then move on


def generate(events: Dict, profile: Dict, floors: List[int]) -> Dict[int, Tuple[int, int]]:
    """Returns step -> (beat type, colour)."""
    song_steps = events["total_rows"] // ROWS_PER_STEP
    start = profile.get("start_step", 12)
    densities = profile["density"]
    beats: Dict[int, Tuple[int, int]] = {}
    counters: Dict[int, int] = {}
    rainbow_every = profile.get("rainbow_every", 0)
    plain_count = 0
    for step in drum_steps(events):
        if step < start or step >= song_steps - 1:
            continue
        section = section_at(events, step * ROWS_PER_STEP)
        if step % STEPS_PER_BAR not in DENSITY[densities.get(section, densities.get("default", "half"))]:
            continue
        phrase = step // STEPS_PER_PHRASE
        index = counters.get(phrase, 0)
        counters[phrase] = index + 1
        colour = _floor_walk(floors, phrase, index)
        plain_count += 1
        if rainbow_every and plain_count % rainbow_every == 0:
            colour = ANY_FLOOR
        beats[step] = (PLAIN, colour)
    _place_runs(events, profile, floors, beats)
    _place_supers(events, profile, beats, song_steps)
    return beats


def _place_runs(events: Dict, profile: Dict, floors: List[int], beats: Dict[int, Tuple[int, int]]):
    """Symbol runs of three per set end in a Score beat on the first beat of a phrase."""
    runs = profile.get("runs", {})
    symbol = 0
    run_number = 0
    busy_until = -1
    for name, start_row, end_row in events["sections"]:
        sets = runs.get(name, 0)
        if not sets:
            continue
        first_phrase = start_row // ROWS_PER_STEP // STEPS_PER_PHRASE
        last_phrase = end_row // ROWS_PER_STEP // STEPS_PER_PHRASE
        for phrase in range(first_phrase + 1, last_phrase + 1):
            anchor = phrase * STEPS_PER_PHRASE
            if anchor not in beats or anchor <= busy_until:
                continue
            needed = 3 * sets
            before = [s for s in sorted(beats) if busy_until < s < anchor and beats[s][0] == PLAIN]
            if len(before) < needed:
                continue
            chosen = before[-needed:]
            floor = floors[run_number % len(floors)]
            run_number += 1
            rainbow = profile.get("rainbow_runs", False) and run_number % 2 == 0
            colour = ANY_FLOOR if rainbow else floor
            for k, step in enumerate(chosen):
                beats[step] = (SYMBOL_ORDER[(symbol + k // 3) % len(SYMBOL_ORDER)], colour)
            symbol += sets
            beats[anchor] = (SCORE, colour)
            busy_until = anchor


def _place_supers(events: Dict, profile: Dict, beats: Dict[int, Tuple[int, int]], song_steps: int):
    if not profile.get("supers", False):
        return
    for name, start_row, _end in events["sections"]:
        step = start_row // ROWS_PER_STEP
        if name == "chorus" and step in beats and beats[step][0] == PLAIN:
            beats[step] = (SUPER, ANY_FLOOR)
    final = max(s for s in beats)
    if beats[final][0] == PLAIN and final < song_steps - 1:
        beats[final] = (SUPER, ANY_FLOOR)


def mark_random(beats: Dict[int, Tuple[int, int]], profile: Dict) -> Dict[int, str]:
    """Every n-th plain beat on a floor lets the randomizer of the profile pick its floor."""
    every, name = profile.get("random_every", 0), profile.get("random_beat", "")
    if not every or not name:
        return {}
    plain = [s for s in sorted(beats) if beats[s][0] == PLAIN and beats[s][1] != ANY_FLOOR]
    return {step: name for k, step in enumerate(plain, start=1) if k % every == 0}


def to_xml_lines(name: str, beats: Dict[int, Tuple[int, int]], rows_per_beat: int = 4,
                 randoms: Dict[int, str] = None) -> List[str]:
    randoms = randoms or {}
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<resources>",
             f'  <beatline name="{name}" rowsPerBeat="{rows_per_beat}">']
    for step in sorted(beats):
        beat_type, colour = beats[step]
        colour = ANY_FLOOR if beat_type == SUPER else colour
        random_attr = f' randomBeat="{randoms[step]}"' if step in randoms else ""
        # The fixed type and colour stand in when the randomizer is missing.
        lines.append(f'    <beat num="{step}"{random_attr} type="{TYPE_WORDS[beat_type]}" color="{colour}"/>')
    lines += ["  </beatline>", "</resources>"]
    return lines
