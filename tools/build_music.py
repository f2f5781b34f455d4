"""Content step: composes every song of data/music into an XM module and its event map."""
import json
from pathlib import Path
from typing import Dict, List

import composer
import instruments
import xm_writer


def song_sheets(data: Path) -> List[Dict]:
    return [composer.load_sheet(path) for path in sorted((data / "music").glob("*.json"))]


def build_song(sheet: Dict) -> bytes:
    song = composer.compose(sheet)
    params = sheet.get("instruments", {})
    bank = [instruments.build(kind, params.get(kind, {})) for kind in composer.INSTRUMENT_ORDER]
    return xm_writer.write(composer.to_module(song, bank))


def build(data: Path, out: Path, work: Path) -> None:
    music_out = out / "music"
    music_out.mkdir(parents=True, exist_ok=True)
    events_dir = work / "music"
    events_dir.mkdir(parents=True, exist_ok=True)
    for sheet in song_sheets(data):
        try:
            blob = build_song(sheet)
        except (ValueError, KeyError) as error:
            raise SystemExit(f"{sheet['_file']}: {error}") from error
        (music_out / f"{sheet['name']}.xm").write_bytes(blob)
        events = composer.compose(sheet).event_map()
        (events_dir / f"{sheet['name']}.json").write_text(json.dumps(events, indent=1, sort_keys=True) + "\n")
