"""Turns a hand-written song description (data/music/*.json) into tracker patterns and an event map.

The song is laid out on one absolute row timeline (4 rows = one quarter-note step, 16 rows = one
bar, 64 rows = one pattern) and then cut into patterns. The event map lists the drum hits and
sections so that beat lines can follow the music."""
import json
import random
from dataclasses import dataclass, field
from pathlib import Path
from typing import Dict, List, Optional

from tools.music import music_theory as mt
from tools.music.xm_writer import NOTE_OFF, Cell, Module, Pattern

ROWS_PER_BAR = 16
ROWS_PER_PATTERN = 64
ENDING_ROWS = 48

# Tracker channel layout shared by every song.
CHANNELS = {
    "kick": 0, "snare": 1, "clap": 2, "hat": 3, "open_hat": 3, "shaker": 4, "tom": 4, "crash": 5,
    "bass": 6, "keys": 7, "pad": 11, "lead": 14, "echo": 15,
}
KEY_VOICES = 4
PAD_VOICES = 3
EXTRA_TRACK_OFFSET = 16
EXTRA_LAYERS = ("arp", "shaker_layer", "voice", "bell", "stabs")
CHANNEL_COUNT = 22

INSTRUMENT_ORDER = ("kick", "snare", "clap", "hat", "open_hat", "shaker", "crash", "tom",
                    "bass", "keys", "pad", "lead", "pluck", "voice", "bell")
DRUMS = ("kick", "snare", "clap", "hat", "open_hat", "shaker", "tom")
VELOCITY = {"X": 64, "x": 48, "o": 24}
# Mix level of each instrument (64 = full); the volume column carries velocity times level.
DEFAULT_LEVELS = {"kick": 46, "snare": 64, "clap": 50, "hat": 56, "open_hat": 52, "shaker": 56, "crash": 48,
                  "tom": 56, "bass": 36, "keys": 18, "pad": 48, "lead": 64, "pluck": 58, "voice": 60, "bell": 60}


class SongError(ValueError):
    pass


@dataclass
class Section:
    name: str
    start_row: int
    end_row: int


@dataclass
class ComposedSong:
    sheet: Dict
    rows: List[Dict[int, Cell]]  # per channel: absolute row -> cell
    total_rows: int
    pattern_lengths: List[int]
    sections: List[Section] = field(default_factory=list)
    drum_hits: Dict[str, List[int]] = field(default_factory=dict)
    melody_rows: List[int] = field(default_factory=list)

    @property
    def name(self) -> str:
        return self.sheet["name"]

    def event_map(self) -> Dict:
        return {
            "name": self.name,
            "bpm": self.sheet["bpm"],
            "speed": self.sheet.get("speed", 6),
            "total_rows": self.total_rows,
            "sections": [[s.name, s.start_row, s.end_row] for s in self.sections],
            "drum_hits": self.drum_hits,
            "melody_rows": self.melody_rows,
        }


def load_sheet(path: Path) -> Dict:
    try:
        sheet = json.loads(path.read_text(encoding="utf-8"))
    except json.JSONDecodeError as error:
        raise SongError(f"{path}: line {error.lineno}: {error.msg}") from error
    sheet["_file"] = str(path)
    return sheet


class _Writer:
    def __init__(self, sheet: Dict):
        self.sheet = sheet
        self.rows: List[Dict[int, Cell]] = [dict() for _ in range(CHANNEL_COUNT)]
        self.rng = random.Random(sheet.get("seed", 1))
        self.swing = sheet.get("swing", 0)
        self.instrument = {kind: i + 1 for i, kind in enumerate(INSTRUMENT_ORDER)}
        params = sheet.get("instruments", {})
        self.levels = {kind: params.get(kind, {}).get("level", DEFAULT_LEVELS[kind]) for kind in INSTRUMENT_ORDER}

    def note(self, channel: int, row: int, pitch: int, kind: str, velocity: int, humanize: int = 3):
        if humanize:
            velocity += self.rng.randint(-humanize, humanize)
        velocity = max(1, min(64, round(velocity * self.levels[kind] / 64)))
        xm_note = pitch - 11
        if not 1 <= xm_note <= 96:
            raise SongError(f"{self.sheet['name']}: pitch {pitch} out of range at row {row}")
        cell = Cell(xm_note, self.instrument[kind], 0x10 + velocity)
        if self.swing and row % 2 == 1:
            cell.effect, cell.param = 0x0E, 0xD0 | self.swing
        self.rows[channel][row] = cell

    def off(self, channel: int, row: int):
        if row not in self.rows[channel]:
            self.rows[channel][row] = Cell(NOTE_OFF)


def _bar_pattern(text: str, where: str) -> str:
    if len(text) != ROWS_PER_BAR:
        raise SongError(f"{where}: bar '{text}' has {len(text)} steps, not {ROWS_PER_BAR}")
    return text


def _chords_for(sheet: Dict, key: str, pattern_index: int, where: str) -> List[List[mt.Chord]]:
    progressions = sheet.get("progressions", {})
    if key not in progressions:
        raise SongError(f"{where}: no progression '{key}'")
    bars = progressions[key][pattern_index % len(progressions[key])]
    if len(bars) != 4:
        raise SongError(f"{where}: progression '{key}' needs 4 bars per pattern")
    return [[mt.Chord(symbol) for symbol in bar.split("|")] for bar in bars]


def _chord_at(bar_chords: List[mt.Chord], row_in_bar: int) -> mt.Chord:
    return bar_chords[row_in_bar * len(bar_chords) // ROWS_PER_BAR]


def _parse_phrase(text: str, where: str):
    events, row = [], 0
    for token in text.split():
        name, _, length = token.partition(":")
        try:
            rows = int(length)
        except ValueError as error:
            raise SongError(f"{where}: bad token '{token}'") from error
        events.append((row, None if name == "-" else mt.parse_note(name), rows))
        row += rows
    if row != ROWS_PER_PATTERN:
        raise SongError(f"{where}: phrase lasts {row} rows, not {ROWS_PER_PATTERN}")
    return events


def _write_drums(w: _Writer, groove: Dict, fill: Optional[Dict], start: int, bars: int, part: dict):
    for bar in range(bars):
        lines = dict(groove)
        if fill is not None and bar == bars - 1:
            lines.update(fill)
        for kind, patterns in lines.items():
            if kind not in DRUMS:
                raise SongError(f"{w.sheet['name']}: unknown drum '{kind}'")
            text = _bar_pattern(patterns[bar % len(patterns)], f"{w.sheet['name']} drum {kind}")
            for i, ch in enumerate(text):
                if ch in VELOCITY:
                    row = start + bar * ROWS_PER_BAR + i
                    pitch = 60 if kind != "tom" else 60 - (i // 4) * 3
                    w.note(CHANNELS[kind], row, pitch, kind, VELOCITY[ch] * part.get("drum_gain", 100) // 100)
                    if kind in ("kick", "snare", "clap"):
                        w.hits.setdefault(kind, []).append(row)


def _write_bass(w: _Writer, text_bars: List[str], chords, next_root: int, start: int):
    previous_pitch = None
    for bar in range(4):
        text = _bar_pattern(text_bars[bar % len(text_bars)], f"{w.sheet['name']} bass")
        following = chords[bar + 1][0].bass if bar < 3 else next_root
        for i, ch in enumerate(text):
            row = start + bar * ROWS_PER_BAR + i
            chord = _chord_at(chords[bar], i)
            root = mt.place(chord.bass, 33)
            if ch == "-":
                w.off(CHANNELS["bass"], row)
                continue
            if ch == ".":
                continue
            degree = ch.upper()
            if degree == "R":
                pitch = root
            elif degree == "O":
                pitch = root + 12
            elif degree in "357":
                pitch = mt.place(chord.tone(degree), root + 1)
            elif degree == "A":
                target = mt.place(following, 33)
                pitch = target - 1 if previous_pitch is None or previous_pitch < target else target + 1
            else:
                raise SongError(f"{w.sheet['name']}: bass step '{ch}'")
            w.note(CHANNELS["bass"], row, pitch, "bass", 56 if ch.isupper() or ch in "357" else 42)
            previous_pitch = pitch


def _write_chords(w: _Writer, kind: str, rhythm: List[str], chords, start: int, voices: int, state: dict,
                  velocity: int):
    first = CHANNELS[kind]
    for bar in range(4):
        text = _bar_pattern(rhythm[bar % len(rhythm)], f"{w.sheet['name']} {kind}")
        for i, ch in enumerate(text):
            row = start + bar * ROWS_PER_BAR + i
            chord = _chord_at(chords[bar], i)
            changed = i > 0 and chord is not _chord_at(chords[bar], i - 1)
            if ch == "-":
                for v in range(voices):
                    w.off(first + v, row)
            elif ch in "Xx" or (changed and ch == "."):
                if kind == "pad" and ch != "." and state.get("pad_symbol") == chord.symbol and i == 0:
                    continue  # a held pad is not struck again for the same chord
                state["pad_symbol"] = chord.symbol
                # A sheet may move a part's register ("registers": {"pad": 50}) for its own colour.
                low = w.sheet.get("registers", {}).get(kind, 55 if kind == "pad" else 52)
                notes = mt.voicing(chord, voices, state.get(kind), low=low, high=low + 26)
                state[kind] = notes
                vel = velocity if ch != "x" else velocity * 3 // 4
                for v, pitch in enumerate(notes):
                    w.note(first + v, row, pitch, kind, vel, humanize=2)


def _write_melody(w: _Writer, phrase, start: int, transpose: int, echo: bool, melody_rows: List[int]):
    lead, echo_ch, delay = CHANNELS["lead"], CHANNELS["echo"], 3
    for row, pitch, length in phrase:
        at = start + row
        if pitch is None:
            w.off(lead, at)
            if echo:
                w.off(echo_ch, at + delay)
            continue
        accent = 60 if row % 4 == 0 else 54
        w.note(lead, at, pitch + transpose, "lead", accent)
        melody_rows.append(at)
        if echo:
            w.note(echo_ch, at + delay, pitch + transpose, "lead", accent * 2 // 5, humanize=0)


# The crowd layers' figures; a sheet's "layer_style" picks its own (the defaults are the first ones).
ARP_SHAPES = [(0, 1, 2, 3, 2, 1, 0, 1), (0, 2, 1, 3, 0, 2, 1, 3), (3, 2, 1, 0, 1, 2, 3, 2), (0, 1, 0, 2, 0, 3, 0, 2),
              (0, 0, 2, 2, 1, 1, 3, 3), (1, 3, 2, 0, 1, 3, 2, 0)]
SHAKER_ACCENTS = [(48, 22, 34, 22), (40, 20, 48, 20), (48, 30, 0, 30), (44, 0, 36, 24), (36, 24, 36, 48)]
STAB_ROWS = [(4,), (6, 14), (2, 10), (4, 12), (6,), (10,)]
BELL_ROWS = [(4, 12), (8,), (0, 8), (4, 10), (2, 6, 12)]


def _write_layers(w: _Writer, chords, start: int, state: dict):
    ch = {name: EXTRA_TRACK_OFFSET + i for i, name in enumerate(EXTRA_LAYERS)}
    style = w.sheet.get("layer_style", {})
    arp_shape = ARP_SHAPES[style.get("arp", 0) % len(ARP_SHAPES)]
    accents = SHAKER_ACCENTS[style.get("shaker", 0) % len(SHAKER_ACCENTS)]
    stabs = STAB_ROWS[style.get("stabs", 0) % len(STAB_ROWS)]
    bells = BELL_ROWS[style.get("bell", 0) % len(BELL_ROWS)]
    for bar in range(4):
        base = start + bar * ROWS_PER_BAR
        for i in range(ROWS_PER_BAR):
            chord = _chord_at(chords[bar], i)
            tones = sorted(mt.place(pc, 72) for pc in chord.pitch_classes[:4])
            if i % 2 == 0:  # arpeggio in eighths
                k = arp_shape[(i // 2) % len(arp_shape)] % len(tones)
                w.note(ch["arp"], base + i, tones[k] - 12 * (i // 8 % 2 == 1 and k == 0), "pluck",
                       44 if i % 4 == 0 else 34)
            if accents[i % 4]:
                w.note(ch["shaker_layer"], base + i, 60, "shaker", accents[i % 4])
            if i % 8 in stabs or i in stabs:
                w.note(ch["stabs"], base + i, tones[-1] - 12, "pluck", 36)
        chord = chords[bar][0]
        top = mt.voicing(chord, 3, state.get("voice"), low=62, high=80)
        state["voice"] = top
        w.note(ch["voice"], base, top[-1], "voice", 40)
        for k, row in enumerate(bells):
            w.note(ch["bell"], base + row, top[(2 * k) % len(top)] + 12, "bell", 30)


def _write_ending(w: _Writer, sheet: Dict, start: int):
    final = mt.Chord(sheet.get("final_chord", sheet["key"]))
    w.note(CHANNELS["kick"], start, 60, "kick", 64, 0)
    w.note(CHANNELS["crash"], start, 60, "crash", 60, 0)
    w.hits.setdefault("kick", []).append(start)
    w.note(CHANNELS["bass"], start, mt.place(final.root, 33), "bass", 60, 0)
    for kind, voices, low in (("keys", KEY_VOICES, 52), ("pad", PAD_VOICES, 55)):
        for v, pitch in enumerate(mt.voicing(final, voices, None, low=low, high=low + 26)):
            w.note(CHANNELS[kind] + v, start, pitch, kind, 56, 0)
    w.note(CHANNELS["lead"], start, mt.place(final.root, 69), "lead", 44, 0)
    release = start + 8
    for channel in range(CHANNELS["bass"], CHANNELS["echo"] + 1):
        w.off(channel, release)


def compose(sheet: Dict) -> ComposedSong:
    w = _Writer(sheet)
    w.hits = {}
    name = sheet["name"]
    sections, melody_rows, state = [], [], {}
    # The spare last channel carries the song's global volume, set once at the start.
    w.rows[CHANNEL_COUNT - 1][0] = Cell(effect=0x10, param=max(1, min(64, sheet.get("global_volume", 64))))
    row = 0
    form = sheet["form"]
    groove_defs = sheet.get("grooves", {})
    for index, part in enumerate(form):
        where = f"{name} section {index} ({part.get('section')})"
        start_of_section = row
        state.pop("pad_symbol", None)
        count = part["patterns"]
        for p in range(count):
            is_last = p == count - 1
            chords = _chords_for(sheet, part["chords"], p, where)
            if is_last and index + 1 < len(form):
                next_root = _chords_for(sheet, form[index + 1]["chords"], 0, where)[0][0].bass
            else:
                next_root = chords[0][0].bass
            ending = part.get("ending", False) and is_last
            bars = 2 if ending else 4
            groove_key = part.get("groove")
            if isinstance(groove_key, list):
                groove_key = groove_key[p % len(groove_key)]
            if groove_key:
                if groove_key not in groove_defs:
                    raise SongError(f"{where}: no groove '{groove_key}'")
                fill_key = part.get("fill") if is_last else None
                fill = groove_defs.get(fill_key) if fill_key else None
                _write_drums(w, groove_defs[groove_key], fill, row, bars, part)
            if part.get("crash", False) and p == 0:
                w.note(CHANNELS["crash"], row, 60, "crash", 52, 0)
            if part.get("bass"):
                _write_bass(w, sheet["basslines"][part["bass"]], chords, next_root, row)
            if part.get("keys"):
                _write_chords(w, "keys", sheet["comping"][part["keys"]], chords, row, KEY_VOICES, state, 50)
            if part.get("pad"):
                _write_chords(w, "pad", sheet.get("pad_rhythm", ["X..............."]), chords, row, PAD_VOICES, state,
                              50)
            if part.get("melody"):
                phrases = sheet["melodies"][part["melody"]]
                phrase = _parse_phrase(phrases[p % len(phrases)], where)
                _write_melody(w, phrase, row, sheet.get("melody_transpose", 0), part.get("echo", True), melody_rows)
            if part.get("layers"):
                _write_layers(w, chords, row, state)
            if ending:
                # Cut everything that rang on, then the final hit and its tail.
                for channel in range(CHANNEL_COUNT):
                    for r in list(w.rows[channel]):
                        if r >= row + 32:
                            del w.rows[channel][r]
                _write_ending(w, sheet, row + 32)
                row += ENDING_ROWS
            else:
                row += ROWS_PER_PATTERN
        sections.append(Section(part.get("section", "part"), start_of_section, row))
    lengths = []
    left = row
    while left > 0:
        lengths.append(min(ROWS_PER_PATTERN, left))
        left -= lengths[-1]
    hits = {kind: sorted(set(rows)) for kind, rows in w.hits.items()}
    for kind, rows in hits.items():
        if any(r >= row for r in rows):
            raise SongError(f"{name}: {kind} hit after the end")
    return ComposedSong(sheet, w.rows, row, lengths, sections, hits, sorted(set(melody_rows)))


def to_module(song: ComposedSong, instruments: List) -> Module:
    """Cuts the timeline into patterns, sharing identical ones."""
    sheet = song.sheet
    module = Module(sheet["title"], CHANNEL_COUNT, sheet.get("speed", 6), sheet["bpm"], instruments)
    seen: Dict[bytes, int] = {}
    start = 0
    for length in song.pattern_lengths:
        pattern = Pattern(length, CHANNEL_COUNT)
        for channel in range(CHANNEL_COUNT):
            for r in range(length):
                cell = song.rows[channel].get(start + r)
                if cell is not None:
                    pattern.cells[r][channel] = cell
        key = repr([[(c.note, c.instrument, c.volume, c.effect, c.param) for c in row] for row in pattern.cells])
        if key not in seen:
            seen[key] = len(module.patterns)
            module.patterns.append(pattern)
        module.orders.append(seen[key])
        start += length
    return module
