"""Content step: composes every song of data/music into an XM module and its event map."""
import json
from pathlib import Path
from typing import Dict, List

import composer
import instruments
import xm_writer


def song_specs(data: Path) -> List[Dict]:
    return [composer.load_spec(path) for path in sorted((data / "music").glob("*.json"))]


def build_song(spec: Dict) -> bytes:
    song = composer.compose(spec)
    params = spec.get("instruments", {})
    bank = [instruments.build(kind, params.get(kind, {})) for kind in composer.INSTRUMENT_ORDER]
    return xm_writer.write(composer.to_module(song, bank))


def build(data: Path, out: Path, work: Path) -> None:
    music_out = out / "music"
    music_out.mkdir(parents=True, exist_ok=True)
    events_dir = work / "music"
    events_dir.mkdir(parents=True, exist_ok=True)
    for spec in song_specs(data):
        try:
            blob = build_song(spec)
        except (ValueError, KeyError) as error:
            raise SystemExit(f"{spec['_file']}: {error}") from error
        (music_out / f"{spec['name']}.xm").write_bytes(blob)
        events = composer.compose(spec).event_map()
        (events_dir / f"{spec['name']}.json").write_text(json.dumps(events, indent=1, sort_keys=True) + "\n")
