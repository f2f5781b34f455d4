"""Content step: copies the hand-written resource files of data/ into the data folder."""
import shutil
from pathlib import Path


def build(data: Path, out: Path, work: Path):
    for source in sorted(data.rglob("*.xml")):
        target = out / source.relative_to(data)
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(source, target)
