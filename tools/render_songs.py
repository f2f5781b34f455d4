#!/usr/bin/env python3
"""Renders the songs with openmpt123 and measures them: peak, loudness, clipping, and the level of
every section, as players hear them (crowd layer off, New York layer on, every layer on).

    python3 tools/render_songs.py [--data data] [--work build/song-check] [--keep]
"""
import argparse
import math
import shutil
import struct
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import build_music  # noqa: E402
import composer  # noqa: E402
import instruments  # noqa: E402
import xm_writer  # noqa: E402

RENDER_RATE = 48000


def read_float_wav(path: Path):
    blob = path.read_bytes()
    if blob[:4] != b"RIFF" or blob[8:12] != b"WAVE":
        raise ValueError(f"{path}: not a WAV file")
    pos, fmt, data = 12, None, None
    while pos + 8 <= len(blob):
        chunk, size = blob[pos : pos + 4], struct.unpack_from("<I", blob, pos + 4)[0]
        body = blob[pos + 8 : pos + 8 + size]
        if chunk == b"fmt ":
            fmt = struct.unpack_from("<HHIIHH", body)
        elif chunk == b"data":
            data = body
        pos += 8 + size + (size & 1)
    if fmt is None or data is None:
        raise ValueError(f"{path}: no format or data chunk")
    tag, channels, _rate, _bps, _align, bits = fmt
    if tag == 3 and bits == 32:
        values = struct.unpack(f"<{len(data) // 4}f", data)
    elif tag == 1 and bits == 16:
        values = [v / 32768.0 for v in struct.unpack(f"<{len(data) // 2}h", data)]
    else:
        raise ValueError(f"{path}: unsupported sample format {tag}/{bits}")
    return values, channels


def db(value: float) -> float:
    return 20.0 * math.log10(value) if value > 0 else -144.0


def measure(values, channels, rate, sections, row_seconds):
    peak = max(abs(v) for v in values)
    clipped = sum(1 for v in values if abs(v) >= 1.0)
    rms = math.sqrt(sum(v * v for v in values) / len(values))
    per_section = []
    for name, start, end in sections:
        a = int(start * row_seconds * rate) * channels
        b = min(len(values), int(end * row_seconds * rate) * channels)
        part = values[a:b]
        if part:
            per_section.append((name, db(math.sqrt(sum(v * v for v in part) / len(part)))))
    return peak, clipped, rms, per_section


def render(xm: Path) -> Path:
    subprocess.run(
        ["openmpt123", "--quiet", "--render", "--force", "--samplerate", str(RENDER_RATE), "--float", "--", str(xm)],
        check=True,
        stdout=subprocess.DEVNULL,
    )
    return xm.with_name(xm.name + ".wav")


def variant(sheet, silent_channels):
    song = composer.compose(sheet)
    for channel in silent_channels:
        song.rows[channel] = {}
    params = sheet.get("instruments", {})
    bank = [instruments.build(kind, params.get(kind, {})) for kind in composer.INSTRUMENT_ORDER]
    return xm_writer.write(composer.to_module(song, bank))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--data", type=Path, default=Path(__file__).resolve().parent.parent / "data")
    parser.add_argument("--work", type=Path, default=Path("build/song-check"))
    parser.add_argument("--keep", action="store_true", help="keep the WAV files")
    args = parser.parse_args()
    if shutil.which("openmpt123") is None:
        raise SystemExit("openmpt123 is not installed (scripts/setup installs it)")
    args.work.mkdir(parents=True, exist_ok=True)
    extras = range(composer.EXTRA_TRACK_OFFSET, composer.EXTRA_TRACK_OFFSET + 5)
    variants = {
        "crowd layer off": list(extras),
        "New York layer on": [c for c in extras if c != composer.EXTRA_TRACK_OFFSET],
        "all layers on": [],
    }
    failed = False
    for sheet in build_music.song_sheets(args.data):
        song = composer.compose(sheet)
        row_seconds = 2.5 / sheet["bpm"] * sheet.get("speed", 6)
        sections = [[s.name, s.start_row, s.end_row] for s in song.sections]
        print(f"{sheet['name']} ({sheet['title']}): {sheet['bpm']} BPM, {song.total_rows * row_seconds:.1f} s")
        for label, silent in variants.items():
            xm = args.work / f"{sheet['name']}-{label.replace(' ', '_')}.xm"
            xm.write_bytes(variant(sheet, silent))
            wav = render(xm)
            values, channels = read_float_wav(wav)
            peak, clipped, rms, per_section = measure(values, channels, RENDER_RATE, sections, row_seconds)
            print(f"  {label:18s} peak {db(peak):6.2f} dBFS  RMS {db(rms):6.2f} dBFS  clipped samples {clipped}")
            print("    sections: " + ", ".join(f"{n} {v:.1f}" for n, v in per_section))
            if peak >= 1.0:
                failed = True
            if not args.keep:
                wav.unlink()
                xm.unlink()
    if failed:
        raise SystemExit("a song clips")


if __name__ == "__main__":
    main()
