"""How much the songs share, pair by pair: identical bars of notes, the same chord progressions
(relative to the key, so a progression moved to another key still counts) and the same drum bars.

Each share is the part of the smaller song's distinct items found in the other song (0 = nothing in
common, 1 = one is contained in the other).

Then per city (tools/music/city_sounds.py): instrument sets, timbre, grooves, keys, forms, sizes.

    python3 -m tools.music.song_variety [--data data] [--limit 0.34] [--music build/dist/data/music]
"""
import argparse
import itertools
from pathlib import Path
from typing import Dict, List, Set, Tuple

from tools.common.paths import DATA
from tools.music import build_music, city_sounds, composer
from tools.music import music_theory as mt

DRUM_CHANNELS = sorted({composer.CHANNELS[k] for k in ("kick", "snare", "clap", "hat", "shaker", "crash")})
NOTE_CHANNELS = [c for c in range(composer.CHANNEL_COUNT - 1) if c not in DRUM_CHANNELS]
MEASURES = ("patterns", "progressions", "drums")
DEFAULT_LIMIT = 0.34


def _bars(song, channels) -> Set[Tuple]:
    bars: Dict[Tuple[int, int], List] = {}
    for channel in channels:
        for row, cell in song.rows[channel].items():
            if 0 < cell.note < 97:
                bars.setdefault((channel, row // composer.ROWS_PER_BAR), []).append((row % composer.ROWS_PER_BAR,
                                                                                     cell.note))
    return {(channel, tuple(sorted(notes))) for (channel, _bar), notes in bars.items()}


def _drum_bars(song) -> Set[Tuple]:
    """A bar of the whole kit: which drum plays on which row."""
    bars: Dict[int, List] = {}
    for channel in DRUM_CHANNELS:
        for row, cell in song.rows[channel].items():
            if 0 < cell.note < 97:
                bars.setdefault(row // composer.ROWS_PER_BAR, []).append((channel, row % composer.ROWS_PER_BAR))
    return {tuple(sorted(hits)) for hits in bars.values()}


def _tonic(sheet) -> int:
    key = sheet["key"]
    return mt.parse_pitch_class(key[:-1] if key.endswith("m") and len(key) > 1 and key[-2] != "#" else key)


def _progressions(sheet) -> Set[Tuple]:
    tonic = _tonic(sheet)
    found = set()
    for variants in sheet.get("progressions", {}).values():
        for bars in variants:
            shape = []
            for bar in bars:
                for symbol in bar.split("|"):
                    chord = mt.Chord(symbol)
                    shape.append(((chord.root - tonic) % 12, chord.intervals[:3]))
            found.add(tuple(shape))
    return found


def fingerprints(sheet) -> Dict[str, Set[Tuple]]:
    song = composer.compose(sheet)
    return {"patterns": _bars(song, NOTE_CHANNELS), "progressions": _progressions(sheet), "drums": _drum_bars(song)}


def share(a: Set, b: Set) -> float:
    if not a or not b:
        return 0.0
    return len(a & b) / min(len(a), len(b))


def pair_table(sheets) -> List[Tuple[str, str, Dict[str, float]]]:
    prints = {s["name"]: fingerprints(s) for s in sheets}
    rows = []
    for a, b in itertools.combinations(sorted(prints), 2):
        rows.append((a, b, {m: share(prints[a][m], prints[b][m]) for m in MEASURES}))
    return rows


def summary(rows) -> Dict[str, Dict[str, float]]:
    result = {}
    for m in MEASURES:
        values = sorted(r[2][m] for r in rows)
        result[m] = {"mean": sum(values) / len(values), "max": values[-1],
                     "median": values[len(values) // 2], "pairs_over_quarter": sum(v > 0.25 for v in values)}
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--data", type=Path, default=DATA)
    parser.add_argument("--limit", type=float, default=DEFAULT_LIMIT, help="largest share allowed for any pair")
    parser.add_argument("--pairs", action="store_true", help="print every pair")
    parser.add_argument("--music", type=Path, default=Path("build/dist/data/music"), help="built modules, for sizes")
    args = parser.parse_args()
    sheets = [s for s in build_music.song_sheets(args.data) if not s.get("loop")]
    rows = pair_table(sheets)
    if args.pairs:
        for a, b, shares in rows:
            print(f"{a:26s} {b:26s} " + "  ".join(f"{m} {shares[m]:.2f}" for m in MEASURES))
    print(f"{len(sheets)} songs, {len(rows)} pairs")
    for m, s in summary(rows).items():
        print(f"  {m:13s} mean {s['mean']:.3f}  median {s['median']:.3f}  max {s['max']:.3f}  "
              f"pairs over 0.25: {s['pairs_over_quarter']}")
    worst = max(rows, key=lambda r: max(r[2].values()))
    print(f"  most alike: {worst[0]} and {worst[1]}: " + ", ".join(f"{m} {worst[2][m]:.2f}" for m in MEASURES))
    cities = city_sounds.city_of_songs(args.data)
    for line in city_sounds.report([city_sounds.song_facts(s, cities, args.music) for s in sheets]):
        print(line)
    modules = sorted(args.music.glob("*.xm")) if args.music.is_dir() else []
    if modules:
        print(f"all {len(modules)} modules: {sum(m.stat().st_size for m in modules) / 1e6:.1f} MB")
    over = [r for r in rows if max(r[2].values()) > args.limit]
    if over:
        raise SystemExit(f"{len(over)} pairs share more than {args.limit:.2f}")


if __name__ == "__main__":
    main()
