"""Content step: the menus' music loops (data/loops), composed like the songs but without an end,
since they play round and round under the menu."""
from pathlib import Path

import build_music
import composer


def loop_sheets(data: Path):
    return [composer.load_spec(path) for path in sorted((data / "loops").glob("*.json"))]


def build(data: Path, out: Path, work: Path) -> None:
    music_out = out / "music"
    music_out.mkdir(parents=True, exist_ok=True)
    for sheet in loop_sheets(data):
        try:
            blob = build_music.build_song(sheet)
        except (ValueError, KeyError) as error:
            raise SystemExit(f"{sheet['_file']}: {error}") from error
        (music_out / f"{sheet['name']}.xm").write_bytes(blob)
