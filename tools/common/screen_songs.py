"""The songs the selection and results screens show: every story level's song in stage order,
and the free-play songs, read from the level sources."""
import json
from pathlib import Path

from tools.common.paths import DATA

LEVELS = DATA / "levels"


def story_songs(data: Path = LEVELS):
    songs = []
    for stage in range(1, 8):
        for level in json.loads((data / f"stage_{stage}.json").read_text(encoding="utf-8"))["levels"]:
            if level["song"] not in songs:
                songs.append(level["song"])
    return songs


def free_play_songs(data: Path = LEVELS):
    return [song["song"] for song in json.loads((data / "freeplay.json").read_text(encoding="utf-8"))["songs"]]


def title(song):
    words = [w for w in song.split("_") if w and w != "song"]
    return " ".join(w.upper() for w in words)
