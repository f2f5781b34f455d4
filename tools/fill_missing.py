"""Finishing step: every resource file the program loads by name exists, even where it has nothing yet.

The program reports a missing resource file; an empty one loads silently. The start-up files
that hold shared resources for the whole run include them.
"""
from pathlib import Path

from content_names import NAMED_FILES, PERMANENT_INCLUDERS, SHARED_UI
from resdefs import write_resource_file


def build(data: Path, out: Path, work: Path):
    present = {p.stem for p in out.rglob("*.xml")}
    for name in NAMED_FILES:
        if name not in present:
            includes = [SHARED_UI] if name in PERMANENT_INCLUDERS and SHARED_UI in present else []
            write_resource_file(out / f"{name}.xml", [], includes)
