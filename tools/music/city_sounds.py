"""How far apart the cities sound and how the songs differ in groove, key, form and weight.

The timbre of an instrument is measured on its sample at the base pitch: the power-weighted mean
frequency (the square root of the spectrum's second moment, from the first difference) and its
spread (from the second difference), in hertz. Without numpy a spectrum is out of reach; these
two moments need one pass over the samples and rank bright and dull sounds the same way."""
import json
import math
from collections import Counter
from pathlib import Path
from typing import Dict, List, Tuple

from tools.music import composer, instruments

CITIES = ("new_york", "los_angeles", "miami", "london")
ROLES = ("kick", "snare", "clap", "hat", "tom", "bass", "keys", "pad", "lead", "pluck", "voice", "bell")
WINDOW = 0.3  # seconds of each sample measured, through its loop
BACKBONE = ("kick", "snare", "clap")


def city_of_songs(data: Path) -> Dict[str, str]:
    """Song name to city, from the story: stage N plays in city N / 2 + 1."""
    cities = {}
    for path in sorted((data / "levels").glob("stage_*.json")):
        stage = int(path.stem.split("_")[1])
        for level in json.loads(path.read_text(encoding="utf-8"))["levels"]:
            cities[level["song"]] = CITIES[stage // 2]
    return cities


def _played(sample, seconds: float) -> List[float]:
    """The sample as a note at its base pitch plays it: through the loop, for `seconds`."""
    n = int(seconds * sample.rate)
    data = sample.data
    if sample.loop_length and len(data) < n:
        out = list(data)
        while len(out) < n:
            out += data[sample.loop_start:sample.loop_start + sample.loop_length]
        return out[:n]
    return list(data[:n])


def timbre(sample) -> Tuple[float, float]:
    """(mean frequency, spread) in hertz of a sample."""
    x = _played(sample, WINDOW)
    power = sum(v * v for v in x)
    if len(x) < 3 or power == 0:
        return 0.0, 0.0
    d1 = sum((b - a) ** 2 for a, b in zip(x, x[1:]))
    d2 = sum((c - 2 * b + a) ** 2 for a, b, c in zip(x, x[1:], x[2:]))
    scale = sample.rate / (2 * math.pi)
    m2 = d1 / power * scale * scale  # mean of f squared
    m4 = d2 / power * scale ** 4  # mean of f to the fourth
    mean = math.sqrt(m2)
    return mean, math.sqrt(max(0.0, m4 / m2 - m2)) if m2 else 0.0


def song_timbres(sheet) -> Dict[str, Tuple[float, float]]:
    params = sheet.get("instruments", {})
    return {role: timbre(instruments.build(role, params.get(role, {})).sample) for role in ROLES}


def instrument_set(sheet) -> Tuple:
    """The song's whole bank of pitched voices, as their parameters."""
    params = sheet.get("instruments", {})
    return tuple((role, json.dumps(params.get(role, {}), sort_keys=True))
                 for role in ("bass", "keys", "pad", "lead", "pluck", "voice", "bell"))


def _ghost(song, kind: str, cell) -> bool:
    """A hit played below halfway between a ghost note and a normal one, at the instrument's mix level."""
    level = song.sheet.get("instruments", {}).get(kind, {}).get("level", composer.DEFAULT_LEVELS[kind])
    between = (composer.VELOCITY["o"] + composer.VELOCITY["x"]) / 2
    return cell.volume - 0x10 < between * level / 64


def main_groove(song, strong: bool = False) -> Tuple:
    """The song's most played bar of kick and backbeat (which of them hits on which step); `strong`
    leaves the ghost notes out, so that two bars apart only by a ghost note count as one."""
    bars: Dict[int, List] = {}
    for kind in BACKBONE:
        for row, cell in song.rows[composer.CHANNELS[kind]].items():
            if 0 < cell.note < 97 and not (strong and _ghost(song, kind, cell)):
                bars.setdefault(row // composer.ROWS_PER_BAR, []).append((kind, row % composer.ROWS_PER_BAR))
    counts = Counter(tuple(sorted(hits)) for hits in bars.values())
    return counts.most_common(1)[0][0] if counts else ()


def mode_of(sheet) -> str:
    if "mode" in sheet:
        return sheet["mode"]
    return "minor" if sheet["key"].endswith("m") else "major"


def song_facts(sheet, cities: Dict[str, str], music: Path = None) -> Dict:
    song = composer.compose(sheet)
    size = None
    if music is not None and (music / f"{sheet['name']}.xm").exists():
        size = (music / f"{sheet['name']}.xm").stat().st_size
    intro = next((part["patterns"] for part in sheet["form"] if part.get("section") == "intro"), 0)
    return {"name": sheet["name"], "city": cities.get(sheet["name"], "none"), "mode": mode_of(sheet),
            "swing": sheet.get("swing", 0), "bpm": sheet["bpm"], "orders": len(song.pattern_lengths),
            "sections": len(sheet["form"]), "intro": intro, "groove": main_groove(song),
            "strong_groove": main_groove(song, strong=True), "feel": sheet.get("feel", "straight"),
            "set": instrument_set(sheet), "timbres": song_timbres(sheet), "size": size}


def city_table(facts: List[Dict]) -> Dict:
    """Per city: distinct instrument sets, voices shared with another city, mean timbre per role."""
    by_city = {c: [f for f in facts if f["city"] == c] for c in CITIES}
    voices = {c: {v for f in songs for v in f["set"]} for c, songs in by_city.items()}
    table = {}
    for city, songs in by_city.items():
        if not songs:
            continue
        others = set().union(*(voices[c] for c in CITIES if c != city))
        sets = {f["set"] for f in songs}
        shared_sets = sum(1 for s in sets if any(s == g["set"] for g in facts if g["city"] != city))
        timbres = {role: (sum(f["timbres"][role][0] for f in songs) / len(songs),
                          sum(f["timbres"][role][1] for f in songs) / len(songs)) for role in ROLES}
        table[city] = {"songs": len(songs), "sets": len(sets), "sets_shared": shared_sets,
                       "voices_shared": len(voices[city] & others), "voices": len(voices[city]), "timbres": timbres}
    return table


def timbre_distance(a: Dict, b: Dict) -> float:
    """Mean distance in octaves between two cities' mean frequencies over the roles."""
    steps = [abs(math.log2(a[r][0] / b[r][0])) for r in ROLES if a[r][0] > 0 and b[r][0] > 0]
    return sum(steps) / len(steps) if steps else 0.0


def shared_grooves(facts: List[Dict], field: str = "groove") -> int:
    """How many songs play the same main bar of kick and backbeat as another song."""
    counts = Counter(f[field] for f in facts)
    return sum(1 for f in facts if counts[f[field]] > 1)


def grooves_heard_elsewhere(facts: List[Dict]) -> Dict[str, int]:
    """Per city, how many of its main bars (without ghost notes) another city's songs play too."""
    bars = {c: {f["strong_groove"] for f in facts if f["city"] == c} for c in CITIES}
    return {c: sum(1 for g in bars[c] if any(g in bars[o] for o in CITIES if o != c)) for c in CITIES if bars[c]}


def report(facts: List[Dict]) -> List[str]:
    lines = []
    table = city_table(facts)
    lines.append("city          songs  instrument sets  sets shared with another city  voices shared / voices")
    for city, row in table.items():
        lines.append(f"{city:13s} {row['songs']:5d}  {row['sets']:15d}  {row['sets_shared']:29d}  "
                     f"{row['voices_shared']:3d} / {row['voices']}")
    lines.append("mean frequency / spread per role, Hz: " + ", ".join(table))
    for role in ROLES:
        lines.append(f"  {role:6s} " + "  ".join(f"{int(row['timbres'][role][0]):5d}/{int(row['timbres'][role][1]):5d}"
                                               for row in table.values()))
    names = list(table)
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            lines.append(f"timbre distance {a} - {b}: "
                         f"{timbre_distance(table[a]['timbres'], table[b]['timbres']):.2f} octaves")
    lines.append(f"songs sharing their main groove with another song: {shared_grooves(facts)} of {len(facts)}; "
                 f"without ghost notes: {shared_grooves(facts, 'strong_groove')}")
    elsewhere = grooves_heard_elsewhere(facts)
    lines.append("main grooves also played in another city: " + ", ".join(f"{c} {n}" for c, n in elsewhere.items()))
    feels = Counter(f["feel"] for f in facts)
    lines.append("feel: " + ", ".join(f"{feel} {n}" for feel, n in sorted(feels.items())))
    modes = Counter(f["mode"] for f in facts)
    lines.append("modes: " + ", ".join(f"{m} {n}" for m, n in sorted(modes.items()))
                 + f"; minor or modal: {sum(n for m, n in modes.items() if m != 'major')} of {len(facts)}")
    swings = Counter(f["swing"] for f in facts)
    lines.append("swing: " + ", ".join(f"{s} ({n})" for s, n in sorted(swings.items())))
    orders = sorted(f["orders"] for f in facts)
    sections = sorted(f["sections"] for f in facts)
    lines.append(f"form: {orders[0]}-{orders[-1]} orders, {sections[0]}-{sections[-1]} sections, "
                 f"intros of {sorted({f['intro'] for f in facts})} patterns")
    lines.append("orders (songs): " + ", ".join(f"{n} ({k})" for n, k in sorted(Counter(orders).items())))
    bpms = sorted(f["bpm"] for f in facts)
    lines.append(f"tempo: {bpms[0]}-{bpms[-1]} BPM")
    sizes = [f["size"] for f in facts if f["size"] is not None]
    if sizes:
        lines.append(f"modules: {len(sizes)}, {sum(sizes) / 1e6:.1f} MB in all, "
                     f"{min(sizes) / 1e3:.0f}-{max(sizes) / 1e3:.0f} kB each")
    return lines
