"""Note names, chord symbols and voice leading for the composer. Pitches are MIDI numbers."""
from typing import List, Optional, Sequence

PITCH_CLASSES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9),
    "9": (0, 4, 7, 10, 14),
    "m9": (0, 3, 7, 10, 14),
    "add9": (0, 4, 7, 14),
    "sus2": (0, 2, 7),
    "sus4": (0, 5, 7),
    "7sus4": (0, 5, 7, 10),
    "dim": (0, 3, 6),
}


def parse_pitch_class(text: str) -> int:
    if not text or text[0].upper() not in PITCH_CLASSES:
        raise ValueError(f"'{text}' is not a note name")
    pc = PITCH_CLASSES[text[0].upper()]
    for accidental in text[1:]:
        pc += 1 if accidental == "#" else -1 if accidental == "b" else 0
    return pc % 12


def parse_note(text: str) -> int:
    """'A4' = 69, 'C#5' = 73, 'Bb3' = 58."""
    i = 1
    while i < len(text) and text[i] in "#b":
        i += 1
    try:
        octave = int(text[i:])
    except ValueError as error:
        raise ValueError(f"'{text}' is not a note with an octave") from error
    return 12 * (octave + 1) + parse_pitch_class(text[:i])


class Chord:
    def __init__(self, symbol: str):
        self.symbol = symbol
        main, _, slash = symbol.partition("/")
        i = 1
        while i < len(main) and main[i] in "#b":
            i += 1
        self.root = parse_pitch_class(main[:i])
        quality = main[i:]
        if quality not in QUALITIES:
            raise ValueError(f"chord '{symbol}': unknown quality '{quality}'")
        self.intervals = QUALITIES[quality]
        self.bass = parse_pitch_class(slash) if slash else self.root

    @property
    def pitch_classes(self) -> List[int]:
        return [(self.root + i) % 12 for i in self.intervals]

    def tone(self, degree: str) -> int:
        """Pitch class of a chord degree: 'R', '3', '5', '7' (falling back to the root)."""
        index = {"R": 0, "3": 1, "5": 2, "7": 3}[degree]
        if index == 0:
            return self.bass
        if index < len(self.intervals) and self.intervals[index] < 12:
            return (self.root + self.intervals[index]) % 12
        return self.root


def place(pc: int, low: int) -> int:
    """The pitch of class pc at or above `low`, within one octave."""
    return low + (pc - low) % 12


def voicing(chord: Chord, voices: int, previous: Optional[Sequence[int]], low: int = 53, high: int = 79) -> List[int]:
    """A close voicing of `voices` notes between low and high that moves least from `previous`."""
    tones = [pc for pc, iv in zip(chord.pitch_classes, chord.intervals) if iv < 12]
    ninths = [pc for pc, iv in zip(chord.pitch_classes, chord.intervals) if iv >= 12]
    pool = tones + ninths
    if len(pool) > voices:
        # Keep the third and seventh (they name the chord); drop the fifth first, then the root.
        pool = [pc for k, pc in enumerate(tones) if k != 2] + ninths
        pool = pool[-voices:] if len(pool) > voices else pool
    while len(pool) < voices:
        pool.append(pool[len(pool) % len(tones)])
    candidates = []
    for start in range(low, low + 12):
        for rotation in range(len(pool)):
            order = pool[rotation:] + pool[:rotation]
            notes, floor = [], start
            for pc in order:
                n = place(pc, floor)
                notes.append(n)
                floor = n + 1
            if notes[0] == start and notes[-1] <= high:
                candidates.append(notes)
    if not candidates:
        raise ValueError(f"chord '{chord.symbol}' has no voicing in range")
    centre = (low + high) / 2

    def cost(notes):
        if previous:
            return sum(abs(a - b) for a, b in zip(notes, previous)) + 0.01 * notes[0]
        return abs(sum(notes) / len(notes) - centre)

    return min(candidates, key=cost)
