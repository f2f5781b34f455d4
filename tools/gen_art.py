"""Content step: draws every image of the game and records their resource definitions."""
from pathlib import Path

import art_board
import art_cities
import art_colourblind
import art_city
import art_dancers
import art_editor
import art_gameplay
import art_menu
import art_play_screens
import art_screens
import art_trophies
import art_ui_kit
from resdefs import ResourceFiles
from svgkit import Renderer

MANIFEST = "art_resources.json"


def build(data: Path, out: Path, work: Path):
    renderer = Renderer(work)
    res = ResourceFiles()
    for module in (art_gameplay, art_dancers, art_board, art_city, art_cities, art_menu, art_ui_kit,
                   art_editor, art_trophies, art_screens, art_play_screens, art_colourblind):
        module.build(renderer, res, out)
    renderer.run()
    res.save(work / MANIFEST)
