"""Finishing step: writes the text table "strings", with a title for every song the levels play.

It runs after the music and level steps: a song's title comes from the `title` attribute of its
sound resource when the music step gives one, otherwise from its name.
"""
import xml.etree.ElementTree as ET
from pathlib import Path

from tools.common.resdefs import element, write_resource_file

TEXTS = [
    ("text.quit_confirm", "Do you really want to leave the club?"),
    ("text.leave_level_confirm", "Leave this level for the main menu?"),
    ("text.unlock_song", "New song unlocked!"),
    ("COMPLETE", "COMPLETE"),
    ("DURATION", "DURATION"),
]
LEVEL_TAGS = ("level", "freeLevel", "tutorialLevel")


def title_from_name(name):
    words = [w for w in name.replace("-", "_").split("_") if w]
    return " ".join(w.capitalize() for w in words) or name


def collect_songs(out: Path):
    titles, songs, titled = {}, [], []
    for path in sorted(out.rglob("*.xml")):
        if path.stem == "strings":
            continue
        try:
            root = ET.parse(path).getroot()
        except ET.ParseError:
            continue  # the validator reports broken files with their line numbers
        for elem in root.iter():
            if elem.tag == "sound" and elem.get("type") == "music" and elem.get("name"):
                titles[elem.get("name").lower()] = elem.get("title") or title_from_name(elem.get("name"))
                if elem.get("title"):
                    titled.append(elem.get("name"))
            if elem.tag in LEVEL_TAGS and elem.get("song"):
                songs.append(elem.get("song"))
    ordered = []
    for song in songs + titled:
        if song.lower() not in (s.lower() for s in ordered):
            ordered.append(song)
    return [(song, titles.get(song.lower(), title_from_name(song))) for song in ordered]


def build(data: Path, out: Path, work: Path):
    elems = [element("string", [("name", key), ("value", text)]) for key, text in TEXTS]
    for song, title in collect_songs(out):
        elems.append(element("string", [("name", f"song.{song}"), ("value", title)]))
    write_resource_file(out / "strings.xml", elems)
