"""Content step: writes the resource files of the art, the fonts and the board layouts."""
from pathlib import Path

from tools.art import gen_art, gen_fonts
from tools.common.content_names import SHARED_UI
from tools.common.resdefs import ResourceFiles, write_resource_file
from tools.screens import board_layout, editor_layout, menu_layout, play_screen_layouts, screens_layout, trophy_layout


def build(data: Path, out: Path, work: Path):
    res = ResourceFiles.load(work / gen_art.MANIFEST)
    res.merge(ResourceFiles.load(work / gen_fonts.MANIFEST))
    res.add("game_board_rsc", board_layout.goal_icon_layout())
    res.add("game_board_rsc", board_layout.multiset_layout())
    res.add("game_board_rsc", board_layout.gameboard_layout())
    for city in (1, 2, 3, 4):
        res.add(f"city_{city}", board_layout.city_layout(city))
    menu_layout.build(res)
    editor_layout.build(res)
    play_screen_layouts.build(res)
    trophy_layout.build(res)
    screens_layout.build(res)
    # The board and the screens share fonts and the pointer. "resources", loaded at start-up and
    # never unloaded, holds them for the whole run; it has nothing of its own.
    includes = {"game_board_rsc": [SHARED_UI], "game_screen": [SHARED_UI], "title_and_menu": [SHARED_UI],
                "resources": [SHARED_UI]}
    res.files.setdefault("resources", [])
    # The menu's screens and the selection, intro, pause and results screens use the shared
    # controls and fonts, which the menu's file keeps loaded.
    for file in list(screens_layout.FILES) + list(play_screen_layouts.SCREEN_FILES):
        includes[file] = [SHARED_UI]
    for file, elems in res.files.items():
        write_resource_file(out / f"{file}.xml", elems, includes.get(file, ()))
