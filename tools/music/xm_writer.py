"""Writes and reads FastTracker 2 extended modules (XM 1.04) with 16-bit samples and envelopes."""
import math
import struct
from dataclasses import dataclass, field
from typing import List, Optional, Tuple

NOTE_OFF = 97
C4_RATE = 8363.0

# Effect numbers of the XM effect column.
FX_SET_SPEED = 0x0F
FX_EXTENDED = 0x0E
FX_GLOBAL_VOLUME = 0x10
FX_PORTA = 0x03
FX_VIBRATO = 0x04

# Effects that would break a clock counting rows straight through the order list.
FORBIDDEN_EFFECTS = {0x0B: "position jump", 0x0D: "pattern break"}
FORBIDDEN_EXTENDED = {0x6: "pattern loop", 0x8: "sync", 0xE: "pattern delay"}


def note_number(name: str) -> int:
    """'C-4' / 'F#3' style name to an XM note number (C-0 = 1)."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    base = names[name[0].upper()]
    rest = name[1:]
    if rest[0] == "#":
        base += 1
        rest = rest[1:]
    elif rest[0] == "b":
        base -= 1
        rest = rest[1:]
    elif rest[0] == "-":
        rest = rest[1:]
    return int(rest) * 12 + base + 1


def tuning_for(rate: float, fundamental: Optional[float] = None) -> Tuple[int, int]:
    """Relative note and finetune so that a sample at `rate` plays in tune.

    Without a fundamental the sample plays at its own rate on C-4 (drums); with one,
    note A-4 sounds at 440 Hz."""
    t = 12.0 * math.log2(rate / C4_RATE)
    if fundamental is not None:
        t = 12.0 * math.log2(440.0 * rate / (fundamental * C4_RATE)) - 9.0
    relative = math.floor(t)
    finetune = int(round((t - relative) * 128.0))
    if finetune >= 128:
        relative += 1
        finetune -= 128
    if finetune > 127:
        finetune = 127
    return relative, finetune


@dataclass
class Envelope:
    points: List[Tuple[int, int]] = field(default_factory=list)  # (tick, value 0..64)
    sustain: Optional[int] = None
    loop: Optional[Tuple[int, int]] = None

    @property
    def enabled(self) -> bool:
        return len(self.points) > 0


@dataclass
class Sample:
    name: str
    data: List[int]  # signed 16-bit values
    rate: float = 44100.0
    fundamental: Optional[float] = None
    loop_start: int = 0  # in sample frames
    loop_length: int = 0  # 0 = no loop
    volume: int = 64
    panning: int = 128


@dataclass
class Instrument:
    name: str
    sample: Sample
    volume_envelope: Envelope = field(default_factory=Envelope)
    fadeout: int = 0
    vibrato: Tuple[int, int, int, int] = (0, 0, 0, 0)  # type, sweep, depth, rate


@dataclass
class Cell:
    note: int = 0
    instrument: int = 0
    volume: int = 0  # volume column byte (0x10..0x50 = volume 0..64)
    effect: int = 0
    param: int = 0

    def is_empty(self) -> bool:
        return not (self.note or self.instrument or self.volume or self.effect or self.param)


@dataclass
class Pattern:
    rows: int
    channels: int
    cells: List[List[Cell]] = field(default_factory=list)

    def __post_init__(self):
        if not self.cells:
            self.cells = [[Cell() for _ in range(self.channels)] for _ in range(self.rows)]


@dataclass
class Module:
    name: str
    channels: int
    speed: int
    bpm: int
    instruments: List[Instrument] = field(default_factory=list)
    patterns: List[Pattern] = field(default_factory=list)
    orders: List[int] = field(default_factory=list)


def _fixed(text: str, size: int) -> bytes:
    return text.encode("ascii", "replace")[:size].ljust(size, b"\0")


def _pack_pattern(pattern: Pattern) -> bytes:
    out = bytearray()
    for row in pattern.cells:
        for cell in row:
            fields = [cell.note, cell.instrument, cell.volume, cell.effect, cell.param]
            present = [value != 0 for value in fields]
            if all(present):
                out += bytes(fields)
                continue
            flags = 0x80
            for bit, has in enumerate(present):
                if has:
                    flags |= 1 << bit
            out.append(flags)
            out += bytes(value for value, has in zip(fields, present) if has)
    return bytes(out)


def _envelope_bytes(env: Envelope) -> Tuple[bytes, int, int, int, int, int]:
    points = env.points[:12]
    raw = b"".join(struct.pack("<HH", x, y) for x, y in points).ljust(48, b"\0")
    flags = 0
    if points:
        flags |= 1
    if env.sustain is not None:
        flags |= 2
    if env.loop is not None:
        flags |= 4
    loop_start, loop_end = env.loop if env.loop else (0, 0)
    return raw, len(points), env.sustain or 0, loop_start, loop_end, flags


def _delta16(data: List[int]) -> bytes:
    out = bytearray()
    previous = 0
    for value in data:
        value = max(-32768, min(32767, int(value)))
        out += struct.pack("<h", ((value - previous + 32768) & 0xFFFF) - 32768)
        previous = value
    return bytes(out)


def _instrument_bytes(instrument: Instrument) -> bytes:
    sample = instrument.sample
    head = struct.pack("<I", 263) + _fixed(instrument.name, 22) + bytes([0]) + struct.pack("<H", 1)
    head += struct.pack("<I", 40) + bytes(96)
    vol = _envelope_bytes(instrument.volume_envelope)
    pan = _envelope_bytes(Envelope())
    head += vol[0] + pan[0]
    head += bytes([vol[1], pan[1], vol[2], vol[3], vol[4], pan[2], pan[3], pan[4], vol[5], pan[5]])
    head += bytes(instrument.vibrato) + struct.pack("<H", instrument.fadeout) + bytes(22)
    assert len(head) == 263
    relative, finetune = tuning_for(sample.rate, sample.fundamental)
    loop_type = 1 if sample.loop_length > 0 else 0
    header = struct.pack(
        "<IIIBbBBbB",
        len(sample.data) * 2,
        sample.loop_start * 2,
        sample.loop_length * 2,
        sample.volume,
        finetune,
        loop_type | 0x10,
        sample.panning,
        relative,
        0,
    ) + _fixed(sample.name, 22)
    return head + header + _delta16(sample.data)


def check_effects(module: Module) -> None:
    """Raises ValueError when a pattern uses an effect the music clock cannot follow."""
    for index, pattern in enumerate(module.patterns):
        if pattern.rows % 4 != 0:
            raise ValueError(f"pattern {index}: {pattern.rows} rows is not a multiple of 4")
        for row_number, row in enumerate(pattern.cells):
            for channel, cell in enumerate(row):
                where = f"pattern {index} row {row_number} channel {channel}"
                if cell.effect in FORBIDDEN_EFFECTS and (cell.effect or cell.param):
                    raise ValueError(f"{where}: {FORBIDDEN_EFFECTS[cell.effect]} effect")
                if cell.effect == FX_EXTENDED and (cell.param >> 4) in FORBIDDEN_EXTENDED:
                    raise ValueError(f"{where}: {FORBIDDEN_EXTENDED[cell.param >> 4]} effect")
                if cell.effect == FX_SET_SPEED and (index, row_number) != (module.orders[0], 0):
                    raise ValueError(f"{where}: tempo change after the start")


def write(module: Module) -> bytes:
    check_effects(module)
    if len(module.orders) > 256 or module.channels > 32:
        raise ValueError("too many orders or channels")
    out = bytearray()
    out += b"Extended Module: " + _fixed(module.name, 20) + b"\x1a" + _fixed("Zembrala composer", 20)
    out += struct.pack("<H", 0x0104)
    out += struct.pack(
        "<IHHHHHHHH",
        276,
        len(module.orders),
        0,
        module.channels,
        len(module.patterns),
        len(module.instruments),
        1,  # linear frequency table
        module.speed,
        module.bpm,
    )
    out += bytes(module.orders).ljust(256, b"\0")
    for pattern in module.patterns:
        if pattern.channels != module.channels:
            raise ValueError("pattern channel count differs from the module's")
        packed = _pack_pattern(pattern)
        out += struct.pack("<IBHH", 9, 0, pattern.rows, len(packed)) + packed
    for instrument in module.instruments:
        out += _instrument_bytes(instrument)
    return bytes(out)


@dataclass
class ModuleInfo:
    name: str
    channels: int
    speed: int
    bpm: int
    orders: List[int]
    pattern_rows: List[int]
    patterns: List[List[List[Cell]]]
    instrument_names: List[str]
    sample_lengths: List[int]


def read(blob: bytes) -> ModuleInfo:
    """Parses what `write` produces (and ordinary XM files) far enough to check them."""
    if blob[:17] != b"Extended Module: ":
        raise ValueError("not an XM file")
    name = blob[17:37].rstrip(b"\0").decode("ascii", "replace")
    header_size, length, _restart, channels, n_patterns, n_instruments, _flags, speed, bpm = struct.unpack_from(
        "<IHHHHHHHH", blob, 60
    )
    orders = list(blob[80 : 80 + length])
    offset = 60 + header_size
    pattern_rows, patterns = [], []
    for _ in range(n_patterns):
        head_len, _pack, rows, size = struct.unpack_from("<IBHH", blob, offset)
        data = blob[offset + head_len : offset + head_len + size]
        offset += head_len + size
        pattern_rows.append(rows)
        cells, pos = [], 0
        for _row in range(rows):
            row = []
            for _ch in range(channels):
                if size == 0:
                    row.append(Cell())
                    continue
                first = data[pos]
                if first & 0x80:
                    pos += 1
                    values = []
                    for bit in range(5):
                        if first & (1 << bit):
                            values.append(data[pos])
                            pos += 1
                        else:
                            values.append(0)
                else:
                    values = list(data[pos : pos + 5])
                    pos += 5
                row.append(Cell(*values))
            cells.append(row)
        patterns.append(cells)
    names, lengths = [], []
    for _ in range(n_instruments):
        size = struct.unpack_from("<I", blob, offset)[0]
        names.append(blob[offset + 4 : offset + 26].rstrip(b"\0").decode("ascii", "replace"))
        n_samples = struct.unpack_from("<H", blob, offset + 27)[0]
        sample_header_size = struct.unpack_from("<I", blob, offset + 29)[0] if n_samples else 0
        offset += size
        total = 0
        for _s in range(n_samples):
            sample_len = struct.unpack_from("<I", blob, offset)[0]
            lengths.append(sample_len)
            total += sample_len
            offset += sample_header_size
        offset += total
    if offset > len(blob):
        raise ValueError("XM file is truncated")
    return ModuleInfo(name, channels, speed, bpm, orders, pattern_rows, patterns, names, lengths)
