"""Writes complete song sheets for the composer from a short brief in data/songbook.json.

A brief names the key and mode, the tempo, the groove, the sound and the form; the writer picks
chord progressions (each song its own, as far as the library allows), a drum kit and its patterns,
basslines, comping and melodies built from motifs that return. The result has the same shape as a
hand-written sheet in data/music, so the composer treats both alike."""
import json
import random
from pathlib import Path
from typing import Dict, List, Tuple

from tools.music import grooves
from tools.music import music_theory as mt

MODES = {
    "major": (0, 2, 4, 5, 7, 9, 11),
    "minor": (0, 2, 3, 5, 7, 8, 10),
    "dorian": (0, 2, 3, 5, 7, 9, 10),
    "mixolydian": (0, 2, 4, 5, 7, 9, 10),
}
# Progressions by scale degree, one bar each; "a|b" splits a bar; a trailing M or m borrows a major
# or minor chord from outside the mode (the raised fifth of minor, the minor fourth of major).
PROGRESSIONS = {
    "major": ["1 5 6 4", "1 6 4 5", "6 4 1 5", "1 4 6 5", "2 5 1 6", "1 3 4 5", "4 5 3 6", "4 1 5 6",
              "1 2 4 1|5", "6 5 4 5", "1 4 2 5", "4 6 5 1", "3 6 2 5", "1 1 4 4", "1 4m 1 5", "6 2 5 1",
              "4 4m 1 6", "1 3M 6 4", "2 4 5 5", "1 6 2 5"],
    "minor": ["1 6 3 7", "1 4 7 3", "1 7 6 7", "1 5 6 4", "6 7 1 1", "1 4 5M 1", "4 7 3 6", "1 3 7 4",
              "1 6 7 5M", "6 3 7 1", "1 1 6 7", "4 5 1 6", "1 7 4 4", "6 7 3 1", "1 4 1 5M", "6 4 1 5M",
              "1 3 4M 6", "4 6 7 7|5M", "1 6 4 5M", "3 7 6 5M", "1 4M 6 5", "6 5 4 5M", "1 2 5M 1", "7 6 4 1"],
    "dorian": ["1 4 1 4", "1 2 3 4", "1 7 4 1", "1 4 7 3", "2 3 4 1", "1 1 2 2", "4 7 1 1"],
    "mixolydian": ["1 7 4 1", "1 5 7 4", "1 4 7 4", "1 7 1 4|5", "4 7 1 1", "7 4 1 5"],
}
# Keys whose signature has flats are spelled with flats; the mode decides the signature.
FLAT_SIGNATURES = {5, 10, 3, 8, 1, 6}
PARENT_MAJOR = {"major": 0, "minor": 3, "dorian": 10, "mixolydian": 5}
SHARP_NAMES = ("C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B")
FLAT_NAMES = ("C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B")
# One-bar melody rhythms in rows (negative = rest); each sums to 16.
RHYTHMS = [
    (2, 2, 2, 2, 4, 4), (3, 3, 2, 4, 4), (4, 2, 2, 8), (2, 2, 4, 2, 2, 4), (6, 2, 4, 4), (2, 4, 2, 4, 4),
    (3, 3, 4, -2, 2, 2), (-2, 2, 2, 2, 4, 4), (4, 4, 2, 2, 4), (1, 1, 2, 4, 2, 2, 4), (8, 2, 2, 4), (-4, 2, 2, 4, 4),
]
CONTOURS = [(0, 1, 2, 1, 0, -1, -2), (0, 2, 1, 3, 2, 4, 3), (0, -1, -2, 0, 2, 1, 0), (0, 0, 2, 4, 2, 0, -1),
            (0, 3, 2, 1, 0, 1, 2), (0, -2, -1, 1, 0, 2, 1), (0, 1, 0, -1, -3, -2, 0), (0, 4, 3, 2, 1, 2, 0)]
# Sounds: instrument parameters per palette, each palette of one city; "drums" go over the song's kit.
# Every city has its own core (New York: slap bass, clavinet, brass, a live kit; Los Angeles: analogue
# pads, square arpeggios, a gated snare; Miami: piano, congas, timbales, a big kick; London: sub bass,
# organ stabs, chopped vowels, a tight kit) and its palettes vary the lead and the colour.
_NEW_YORK = {"bass": {"kind": "slap", "cutoff": 700, "peak_cutoff": 3600, "q": 2.0, "sub": 0.4},
             "keys": {"tone": "clav", "tremolo": 0.0}, "pad": {"cutoff": 1500, "attack": 24},
             "pluck": {"square": False, "decay": 0.07}, "voice": {"formants": [[450, 1.0], [800, 0.5], [2830, 0.2]]},
             "bell": {"tone": "vibes"},
             "drums": {"kick": {"drive": 1.3, "click": 0.5}, "snare": {"decay": 0.15, "tone": 1.0},
                       "hat": {"decay": 0.04}}}
_LOS_ANGELES = {"bass": {"cutoff": 480, "peak_cutoff": 2600, "q": 2.2}, "pad": {"cutoff": 2200, "attack": 18},
                "keys": {"tone": "epiano", "tremolo": 0.3}, "pluck": {"square": True, "decay": 0.12},
                "drums": {"snare": {"gate": 0.2, "noise_hz": 1200}, "clap": {"decay": 0.12}}}
_MIAMI = {"bass": {"kind": "round", "cutoff": 900, "peak_cutoff": 1400, "sub": 0.7},
          "keys": {"tone": "piano", "tremolo": 0.0}, "pad": {"cutoff": 1200, "attack": 30},
          "pluck": {"kind": "marimba", "decay": 0.2}, "bell": {"tone": "steel"},
          "voice": {"formants": [[570, 1.0], [840, 0.5], [2410, 0.2]]},
          "drums": {"kick": {"length": 0.5, "decay": 0.22, "drive": 2.4}, "tom": {"conga": True, "hz": 230},
                    "clap": {"shell": True}}}
_LONDON = {"bass": {"kind": "sub", "cutoff": 300, "peak_cutoff": 600, "sub": 0.9, "drive": 1.8},
           "keys": {"tone": "stab", "tremolo": 0.0}, "pad": {"wave": "square", "cutoff": 900, "attack": 20},
           "pluck": {"kind": "chop", "gate": 0.08}, "voice": {"formants": [[400, 1.0], [2000, 0.6], [2550, 0.3]]},
           "bell": {"tone": "glass"},
           "drums": {"kick": {"decay": 0.1, "length": 0.3, "drive": 2.2}, "snare": {"noise_hz": 2600, "decay": 0.05},
                     "hat": {"decay": 0.015}}}
CITY_SOUNDS = {"new_york": _NEW_YORK, "los_angeles": _LOS_ANGELES, "miami": _MIAMI, "london": _LONDON}


def _palette(city: str, **parts) -> Dict:
    sound = json.loads(json.dumps(CITY_SOUNDS[city]))
    for kind, params in parts.items():
        sound[kind] = dict(sound.get(kind, {}), **params)
    return dict(sound, city=city)


PALETTES = {
    # the lessons' loop belongs to no city
    "neutral": {"lead": {"shape": "soft", "cutoff": 2600, "vibrato_depth": 5}, "bass": {"cutoff": 380, "sub": 0.9},
                "pad": {"cutoff": 1200, "attack": 30}, "keys": {"tremolo": 0.2}, "city": "none"},
    "ny_brass": _palette("new_york", lead={"shape": "brass", "cutoff": 2400, "vibrato_depth": 3}),
    "la_neon": _palette("los_angeles", lead={"shape": "saw", "cutoff": 3200}),
    "la_chrome": _palette("los_angeles", lead={"shape": "square", "cutoff": 4200, "unison": False, "vibrato_depth": 6}),
    "la_dusk": _palette("los_angeles", lead={"shape": "soft", "cutoff": 2600, "vibrato_depth": 5},
                        bass={"kind": "fm", "cutoff": 900}),
    "mia_brass": _palette("miami", lead={"shape": "brass", "cutoff": 3000, "vibrato_depth": 4}),
    "mia_glass": _palette("miami", lead={"shape": "fm", "ratio": 3, "index": 1.2}),
    "mia_organ": _palette("miami", lead={"shape": "organ", "cutoff": 4200, "vibrato_depth": 6}),
    "ldn_vox": _palette("london", lead={"shape": "vox", "cutoff": 3000, "vibrato_depth": 3}),
    "ldn_acid": _palette("london", lead={"shape": "saw", "cutoff": 4500, "unison": False},
                         bass={"kind": "saw", "cutoff": 300, "peak_cutoff": 4200, "q": 5.0}),
    "ldn_fm": _palette("london", lead={"shape": "fm", "ratio": 2, "index": 2.0}),
}
FORMS = {
    # (section, patterns, options); the last section ends the song.
    "classic": [("intro", 2), ("verse", 2), ("build", 1), ("chorus", 2), ("break", 1), ("verse", 2), ("build", 1),
                ("chorus", 2), ("outro", 2)],
    "short_intro": [("intro", 1), ("verse", 2), ("chorus", 2), ("break", 2), ("build", 1), ("chorus", 2),
                    ("verse", 1), ("chorus", 2), ("outro", 1)],
    "long": [("intro", 2), ("verse", 2), ("chorus", 2), ("verse", 2), ("build", 1), ("chorus", 2), ("break", 1),
             ("build", 1), ("chorus", 2), ("outro", 2)],
    "late_break": [("intro", 1), ("verse", 2), ("build", 1), ("chorus", 2), ("verse", 2), ("chorus", 2),
                   ("break", 2), ("build", 1), ("outro", 2)],
    # straight to the point: no build and no break
    "radio": [("intro", 1), ("verse", 2), ("chorus", 2), ("verse", 2), ("chorus", 2), ("outro", 2)],
    # a long thin start and a long fade
    "slow_burn": [("intro", 4), ("verse", 2), ("build", 1), ("chorus", 2), ("break", 1), ("verse", 1), ("build", 1),
                  ("chorus", 2), ("outro", 3)],
    # two breaks, three builds, three choruses
    "extended": [("intro", 2), ("verse", 2), ("build", 1), ("chorus", 2), ("break", 2), ("verse", 2), ("build", 1),
                 ("chorus", 2), ("break", 1), ("build", 1), ("chorus", 2), ("outro", 2)],
}
LOOP_FORM = [("intro", 1), ("verse", 1), ("chorus", 1), ("break", 1)]


class SongbookError(ValueError):
    pass


def _names(key: str, mode: str = "major"):
    parent = (mt.parse_pitch_class(key) + PARENT_MAJOR[mode]) % 12
    return FLAT_NAMES if parent in FLAT_SIGNATURES or key.endswith("b") else SHARP_NAMES


def degree_chord(key: str, mode: str, token: str, sevenths: bool) -> str:
    """Chord symbol of a scale degree, e.g. ('A', 'minor', '6', True) -> 'Fmaj7'."""
    scale = MODES[mode]
    borrowed = token[-1] if token[-1] in "Mm" else ""
    degree = int(token.rstrip("Mm")) - 1
    tonic = mt.parse_pitch_class(key)

    def up(steps):
        return (scale[(degree + steps) % 7] - scale[degree]) % 12

    third, fifth, seventh = up(2), up(4), up(6)
    root = _names(key, mode)[(tonic + scale[degree]) % 12]
    if borrowed:  # a major chord borrowed this way is a dominant, a minor one a plain minor seventh
        third, fifth, seventh = (4, 7, 10) if borrowed == "M" else (3, 7, 10)
    if fifth == 6:
        return root + "dim"
    minor = third == 3
    if not sevenths:
        return root + ("m" if minor else "")
    if minor:
        return root + "m7"
    return root + ("maj7" if seventh == 11 else "7")


def progression(key: str, mode: str, degrees: str, sevenths: bool) -> List[str]:
    return ["|".join(degree_chord(key, mode, t, sevenths) for t in bar.split("|")) for bar in degrees.split()]


def note_name(pitch: int, key: str, mode: str) -> str:
    return f"{_names(key, mode)[pitch % 12]}{pitch // 12 - 1}"


class _Melodist:
    """Melodies from a motif: the motif, its sequence on the next chord, a variation, a cadence."""

    def __init__(self, key: str, mode: str, rng: random.Random):
        self.key, self.mode, self.rng = key, mode, rng
        tonic = mt.parse_pitch_class(key)
        self.scale = sorted({(tonic + i) % 12 for i in MODES[mode]})
        self.tonic = tonic

    def _name(self, pitch: int) -> str:
        return note_name(pitch, self.key, self.mode)

    def _scale_pitches(self, low: int, high: int) -> List[int]:
        return [p for p in range(low, high + 1) if p % 12 in self.scale]

    def phrase(self, chords: List[List[str]], rhythm, contour, low: int, high: int, final: bool, lift: int = 0) -> str:
        pitches = self._scale_pitches(low, high)
        tokens: List[str] = []
        previous = (low + high) // 2 + lift
        for bar in range(4):
            chord = mt.Chord(chords[bar][0])
            tones = set(chord.pitch_classes)
            if bar == 3:  # cadence: a long chord tone (the tonic to close), then breath
                target = self.tonic if final else sorted(tones, key=lambda pc: (pc - self.tonic) % 12)[0]
                landing = min((p for p in pitches if p % 12 == target), key=lambda p: abs(p - previous))
                lead_in = min((p for p in pitches if p % 12 in tones), key=lambda p: abs(p - previous - 2))
                tokens += [f"{self._name(lead_in)}:4", f"{self._name(landing)}:8", "-:4"]
                previous = landing
                continue
            shape = contour if bar != 2 else tuple(-c for c in contour)  # the third bar answers upside down
            # Start on the chord tone nearest the last note from which the whole motif fits the range.
            fits = [i for i, p in enumerate(pitches)
                    if p % 12 in tones and i + min(shape) >= 0 and i + max(shape) < len(pitches)]
            index = min(fits, key=lambda i: abs(pitches[i] - previous))
            notes = 0
            for length in rhythm:
                if length < 0:
                    tokens.append(f"-:{-length}")
                    continue
                k = max(0, min(len(pitches) - 1, index + shape[notes % len(shape)]))
                tokens.append(f"{self._name(pitches[k])}:{length}")
                previous = pitches[k]
                notes += 1
        return " ".join(tokens)


class _Allocator:
    """Hands out library entries least used first, so songs share as little as the library allows."""

    def __init__(self):
        self.used: Dict[Tuple[str, str], int] = {}

    def pick(self, pool: str, options: List, rng: random.Random, count: int) -> List:
        order = sorted(range(len(options)), key=lambda i: (self.used.get((pool, i), 0), rng.random()))
        chosen = order[:count]
        for i in chosen:
            self.used[(pool, i)] = self.used.get((pool, i), 0) + 1
        return [options[i] for i in chosen]


def write_sheet(brief: Dict, alloc: _Allocator, loop: bool = False) -> Dict:
    where = f"songbook: song {brief.get('name')}"
    for field in ("name", "title", "key", "mode", "bpm", "groove", "sound", "seed"):
        if field not in brief:
            raise SongbookError(f"{where}: no '{field}'")
    key, mode = brief["key"], brief["mode"]
    if mode not in MODES:
        raise SongbookError(f"{where}: mode '{mode}' is not one of {', '.join(MODES)}")
    if brief.get("form", "classic") not in FORMS:
        raise SongbookError(f"{where}: form '{brief.get('form')}' is not one of {', '.join(FORMS)}")
    if brief["sound"] not in PALETTES:
        raise SongbookError(f"{where}: sound '{brief['sound']}' is not one of {', '.join(PALETTES)}")
    if not 100 <= brief["bpm"] <= 140:
        raise SongbookError(f"{where}: tempo {brief['bpm']} is outside 100-140 BPM")
    if brief.get("lift", 0) not in (0, 1, 2, 3):
        raise SongbookError(f"{where}: a lift of {brief['lift']} is not 1, 2 or 3 semitones")
    if not 0 <= brief.get("swing", 0) <= 4:
        raise SongbookError(f"{where}: swing {brief['swing']} is outside 0-4 ticks")
    rng = random.Random(brief["seed"])
    sevenths = brief.get("sevenths", True)
    verse, chorus, bridge = alloc.pick(mode, PROGRESSIONS[mode], rng, 3)
    build = " ".join(verse.split()[1:] + verse.split()[:1])  # the build runs the verse's chords from bar two

    def prog(degrees, cadence, home=key):
        first = progression(home, mode, degrees, sevenths)
        # The second pass turns towards home: its last bar goes to the tonic or the fifth.
        second = first[:3] + [degree_chord(home, mode, "1" if cadence else "5", sevenths)]
        return [first, second]

    progressions = {"verse": prog(verse, False), "chorus": prog(chorus, True), "break": [progression(key, mode, bridge, sevenths)],
                    "build": [progression(key, mode, build, sevenths)], "outro": prog(chorus, True)}
    melodist = _Melodist(key, mode, rng)
    verse_rhythm, chorus_rhythm = alloc.pick("rhythm", RHYTHMS, rng, 2)
    verse_contour, chorus_contour = alloc.pick("contour", CONTOURS, rng, 2)
    melodies = {}
    for section, rhythm, contour, low, high in (("verse", verse_rhythm, verse_contour, 62, 76),
                                                 ("chorus", chorus_rhythm, chorus_contour, 67, 84)):
        chords = [[[c for c in bar.split("|")] for bar in p] for p in progressions[section]]
        melodies[section] = [melodist.phrase(chords[0], rhythm, contour, low, high, False),
                             melodist.phrase(chords[1], rhythm, contour, low, high, True, lift=4)]
    outro_chords = [[[c for c in bar.split("|")] for bar in p] for p in progressions["outro"]]
    melodies["outro"] = [melodies["chorus"][0], melodist.phrase(outro_chords[1], chorus_rhythm, chorus_contour, 67, 84, True)]
    sound = json.loads(json.dumps(PALETTES[brief["sound"]]))
    city = sound.pop("city")
    groove_city = grooves.STYLES.get(brief["groove"], {}).get("city", city)
    if groove_city != city:
        raise SongbookError(f"{where}: groove '{brief['groove']}' belongs to {groove_city}, the sound to {city}")
    try:
        kit = grooves.kit(brief["groove"], rng, alloc, sound.pop("drums", {}))
    except ValueError as error:
        raise SongbookError(f"{where}: {error}") from error
    instruments = dict(kit["instruments"])
    for kind, params in sound.items():
        instruments[kind] = dict(params, **instruments.get(kind, {}))
    final = degree_chord(key, mode, "1", True)
    lift = brief.get("lift", 0)
    if lift:
        # The last chorus and the outro go up: the same rows and drums, in a key `lift` semitones higher.
        high = _names(key, mode)[(mt.parse_pitch_class(key) + lift) % 12]
        for section in ("chorus", "outro"):
            progressions[f"{section}_lift"] = prog(chorus, True, home=high)
            melodies[f"{section}_lift"] = [_transpose(phrase, lift, high, mode) for phrase in melodies[section]]
        final = degree_chord(high, mode, "1", True)
    layer_style = {part: alloc.pick(f"layer {part}", list(range(count)), rng, 1)[0]
                   for part, count in (("arp", 6), ("shaker", 5), ("stabs", 6), ("bell", 5))}
    sheet = {
        "name": brief["name"], "title": brief["title"], "city": city, "key": key, "mode": mode, "final_chord": final,
        "bpm": brief["bpm"], "speed": 6, "swing": brief.get("swing", kit["swing"]),
        "feel": kit["feel"], "seed": brief["seed"], "melody_transpose": 0,
        "global_volume": brief.get("global_volume", 60), "instruments": instruments, "progressions": progressions,
        "melodies": melodies, "layer_style": layer_style, "pad_rhythm": kit["pad_rhythm"],
        "registers": {"pad": 50 + brief["seed"] % 9, "keys": 48 + (brief["seed"] // 3) % 9},
        "grooves": kit["grooves"], "basslines": kit["basslines"], "comping": kit["comping"],
        "form": _form(LOOP_FORM if loop else FORMS[brief.get("form", "classic")], loop, bool(lift)), "loop": loop,
        "_file": where,
    }
    return sheet


def _transpose(phrase: str, steps: int, key: str, mode: str) -> str:
    tokens = []
    for token in phrase.split():
        name, _, length = token.partition(":")
        tokens.append(token if name == "-" else f"{note_name(mt.parse_note(name) + steps, key, mode)}:{length}")
    return " ".join(tokens)


def _form(plan, loop: bool, lift: bool = False) -> List[Dict]:
    form = []
    for index, (section, patterns) in enumerate(plan):
        # The intro and the break leave the crowd layers out: the song starts thin and drops in the
        # middle, so the full sections after them land.
        part = {"section": section, "patterns": patterns, "layers": section not in ("intro", "break") or loop}
        if section == "intro":
            part.update(chords="verse", groove="intro", bass="intro", pad=True, fill="fill")
        elif section == "verse":
            part.update(chords="verse", groove="main", bass="verse", keys="verse", melody="verse", crash=True)
        elif section == "build":
            part.update(chords="build", groove="build", bass="build", keys="build", pad=True)
        elif section == "chorus":
            part.update(chords="chorus", groove="chorus", bass="chorus", keys="chorus", pad=True, melody="chorus",
                        crash=True, fill="fill")
        elif section == "break":
            part.update(chords="break", groove="break", bass="break", pad=True)
        elif section == "outro":
            part.update(chords="outro", groove="chorus", bass="chorus", keys="chorus", pad=True, melody="outro",
                        crash=True)
        if index == len(plan) - 1 and not loop:
            part["ending"] = True
        form.append(part)
    last_chorus = max((i for i, part in enumerate(form) if part["section"] == "chorus"), default=None)
    if lift and last_chorus is not None and all(part["section"] == "outro" for part in form[last_chorus + 1:]):
        for part in form[last_chorus:]:
            part.update(chords=f"{part['section']}_lift", melody=f"{part['section']}_lift")
    return form


def load_songbook(data: Path) -> Dict:
    path = data / "songbook.json"
    if not path.exists():
        return {"songs": [], "menu_loops": []}
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except json.JSONDecodeError as error:
        raise SongbookError(f"{path}: line {error.lineno}: {error.msg}") from error


def songbook_sheets(data: Path) -> List[Dict]:
    """Every written sheet, songs first and then the menu loops, in songbook order."""
    book = load_songbook(data)
    alloc = _Allocator()
    sheets = [write_sheet(brief, alloc) for brief in book.get("songs", [])]
    # The menu loops draw apart from the songs, so they take nothing from the songs' variety.
    loops = _Allocator()
    sheets += [write_sheet(brief, loops, loop=True) for brief in book.get("menu_loops", [])]
    return sheets
