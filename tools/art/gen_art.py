"""Content step: draws every image of the game and records their resource definitions."""
from pathlib import Path

from tools.art import (board, cities, city, colourblind, dancers, editor, gameplay, menu, play_screens, screens,
                       trophies, ui_kit)
from tools.common.resdefs import ResourceFiles
from tools.common.svgkit import Renderer

MANIFEST = "art_resources.json"


def build(data: Path, out: Path, work: Path):
    renderer = Renderer(work)
    res = ResourceFiles()
    for module in (gameplay, dancers, board, city, cities, menu, ui_kit, editor, trophies, screens, play_screens,
                   colourblind):
        module.build(renderer, res, out)
    renderer.run()
    res.save(work / MANIFEST)
