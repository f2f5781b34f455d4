"""Renders the songs with openmpt123 and measures them: peak, loudness, clipping, and the level of
every section, as players hear them (crowd layer off, New York layer on, every layer on). With sox
installed it also finds the onsets of the kick in the rendered sound and checks them against the
drum hits the beat lines follow, and can draw spectrograms.

    python3 -m tools.music.render_songs [--data data] [--work build/song-check] [--keep] [--only NAME...]
                                  [--spectrograms DIR]
"""
import argparse
import math
import shutil
import struct
import subprocess
from pathlib import Path

from tools.common.paths import DATA
from tools.music import build_music, composer, instruments, xm_writer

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


ENVELOPE_RATE = 8000  # samples per second of the copy the onsets are found in
FRAME_S = 0.005
ONSET_WINDOW_S = 0.035  # a drum hit counts as heard when an onset lies this close to its row
BEAT_DRUMS = ("kick", "snare", "clap")  # the drums the beat lines follow


def drum_onsets(wav: Path):
    """Times where the loudness of a drums-only rendering jumps up (sox makes an 8 kHz mono copy)."""
    raw = wav.with_suffix(".raw")
    subprocess.run(["sox", "-V1", str(wav), "-r", str(ENVELOPE_RATE), "-c", "1", "-b", "16", "-e", "signed-integer",
                    "-t", "raw", str(raw)], check=True)
    data = raw.read_bytes()
    raw.unlink()
    values = struct.unpack(f"<{len(data) // 2}h", data)
    frame = int(ENVELOPE_RATE * FRAME_S)
    energy = [sum(v * v for v in values[i:i + frame]) for i in range(0, len(values) - frame, frame)]
    onsets = []
    for k in range(2, len(energy)):
        if energy[k] > 3 * max(energy[k - 2:k]) + 1e5 and (not onsets or k * FRAME_S - onsets[-1] > 0.05):
            onsets.append(k * FRAME_S)
    return onsets


def onset_match(onsets, hits_s):
    """Part of the kick hits with an onset near them, and the mean offset of those onsets."""
    import bisect
    offsets = []
    for t in hits_s:
        i = bisect.bisect_left(onsets, t - ONSET_WINDOW_S)
        if i < len(onsets) and abs(onsets[i] - t) <= ONSET_WINDOW_S:
            offsets.append(onsets[i] - t)
    heard = len(offsets) / len(hits_s) if hits_s else 1.0
    return heard, (sum(offsets) / len(offsets) if offsets else 0.0)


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
    parser.add_argument("--data", type=Path, default=DATA)
    parser.add_argument("--work", type=Path, default=Path("build/song-check"))
    parser.add_argument("--keep", action="store_true", help="keep the WAV files")
    parser.add_argument("--only", nargs="*", help="render only these songs")
    parser.add_argument("--quick", action="store_true", help="render only the full mix (every layer on)")
    parser.add_argument("--spectrograms", type=Path, help="draw a spectrogram of every song into this folder")
    args = parser.parse_args()
    with_sox = shutil.which("sox") is not None
    if shutil.which("openmpt123") is None:
        raise SystemExit("openmpt123 is not installed (scripts/setup installs it)")
    args.work.mkdir(parents=True, exist_ok=True)
    extras = range(composer.EXTRA_TRACK_OFFSET, composer.EXTRA_TRACK_OFFSET + 5)
    variants = {
        "crowd layer off": list(extras),
        "New York layer on": [c for c in extras if c != composer.EXTRA_TRACK_OFFSET],
        "all layers on": [],
    }
    if args.quick:
        variants = {"all layers on": []}
    failed = False
    for sheet in build_music.song_sheets(args.data):
        if args.only and sheet["name"] not in args.only:
            continue
        song = composer.compose(sheet)
        # The renderer's ticks last whole frames (rate × 2.5 / tempo, rounded down), as in the game.
        row_seconds = (RENDER_RATE * 5 // (sheet["bpm"] * 2)) * sheet.get("speed", 6) / RENDER_RATE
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
            if with_sox and label == "all layers on":
                drums = {composer.CHANNELS[k] for k in BEAT_DRUMS}
                solo = args.work / f"{sheet['name']}-drums.xm"
                solo.write_bytes(variant(sheet, [c for c in range(composer.CHANNEL_COUNT - 1) if c not in drums]))
                solo_wav = render(solo)
                steps = sorted({r for k in BEAT_DRUMS for r in song.drum_hits.get(k, []) if r % 4 == 0})
                heard, offset = onset_match(drum_onsets(solo_wav), [r * row_seconds for r in steps])
                print(f"    drum onsets: {heard * 100:.0f}% of the {len(steps)} drum hits on steps heard, "
                      f"mean offset {offset * 1000:+.1f} ms")
                if not args.keep:
                    solo_wav.unlink()
                    solo.unlink()
                if args.spectrograms:
                    args.spectrograms.mkdir(parents=True, exist_ok=True)
                    subprocess.run(["sox", "-V1", str(wav), "-n", "remix", "-", "spectrogram", "-x", "1200", "-y", "257",
                                    "-t", sheet["title"], "-o", str(args.spectrograms / f"{sheet['name']}.png")],
                                   check=True)
            if not args.keep:
                wav.unlink()
                xm.unlink()
    if failed:
        raise SystemExit("a song clips")


if __name__ == "__main__":
    main()
