"""Content step: composes every song (hand-written in data/music, written from data/songbook.json)
into an XM module and its event map.

Synthesising the instruments is the slow part, so each module is kept in the work folder under a
hash of its sheet and of the package's sources, and made again only when one of them changes."""
import hashlib
import json
from pathlib import Path
from typing import Dict, List

from tools.music import composer, instruments, songwriter, xm_writer

# Every source of this package, so that a module added to it cannot leave a stale song behind.
PACKAGE = Path(__file__).resolve().parent


def song_sheets(data: Path) -> List[Dict]:
    hand_written = [composer.load_sheet(path) for path in sorted((data / "music").glob("*.json"))]
    return hand_written + songwriter.songbook_sheets(data)


def build_song(sheet: Dict) -> bytes:
    song = composer.compose(sheet)
    params = sheet.get("instruments", {})
    bank = [instruments.build(kind, params.get(kind, {})) for kind in composer.INSTRUMENT_ORDER]
    return xm_writer.write(composer.to_module(song, bank))


def sheet_hash(sheet: Dict) -> str:
    digest = hashlib.sha256(json.dumps(sheet, sort_keys=True).encode())
    for source in sorted(PACKAGE.glob("*.py")):
        digest.update(source.read_bytes())
    return digest.hexdigest()[:24]


def cached_song(sheet: Dict, cache: Path) -> bytes:
    path = cache / f"{sheet['name']}-{sheet_hash(sheet)}.xm"
    if path.exists():
        return path.read_bytes()
    blob = build_song(sheet)
    for stale in cache.glob(f"{sheet['name']}-*.xm"):
        stale.unlink()
    path.write_bytes(blob)
    return blob


def build(data: Path, out: Path, work: Path) -> None:
    music_out = out / "music"
    music_out.mkdir(parents=True, exist_ok=True)
    events_dir = work / "music"
    events_dir.mkdir(parents=True, exist_ok=True)
    cache = work / "music-cache"
    cache.mkdir(parents=True, exist_ok=True)
    names = set()
    for sheet in song_sheets(data):
        if sheet["name"] in names:
            raise SystemExit(f"{sheet['_file']}: a second song named '{sheet['name']}'")
        names.add(sheet["name"])
        try:
            blob = cached_song(sheet, cache)
            events = composer.compose(sheet).event_map()
        except (ValueError, KeyError) as error:
            raise SystemExit(f"{sheet['_file']}: {error}") from error
        (music_out / f"{sheet['name']}.xm").write_bytes(blob)
        (events_dir / f"{sheet['name']}.json").write_text(json.dumps(events, indent=1, sort_keys=True) + "\n")
