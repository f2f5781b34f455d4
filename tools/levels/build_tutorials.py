"""Content step: everything the tutorials play on besides their scripts (hand-written in data/):
the looping lesson song, the looping beat lines the lessons switch between, the tutorial levels
and the pop-up with its pointing arrow (layout "TutorialLayout" in "tutorial")."""
from pathlib import Path
from typing import Dict, List, Tuple
from xml.sax.saxutils import quoteattr

from tools.common.resdefs import ResourceFiles, write_resource_file
from tools.common.svgkit import NEON_CYAN, NEON_GOLD, Renderer, document, glow_filter, linear
from tools.levels import build_levels
from tools.levels.beatlines import CUBE, KEYBOARD, PLAIN, SCORE, SHOE, SUPER, TYPE_WORDS
from tools.music import build_music, songwriter
from tools.screens.layout_kit import anim, button, group, layout, spr, text

SONG = {"name": "song_tutorial_loop", "title": "First Steps", "key": "F", "mode": "major", "bpm": 100,
        "groove": "four_floor", "sound": "neutral", "seed": 5100}
ANY = 4
GREEN, PURPLE, YELLOW, BLUE = 0, 1, 2, 3

# Each line repeats after its loop point; beats as (step, type, colour).
BEAT_LINES: Dict[str, Tuple[int, List[Tuple[int, int, int]]]] = {
    # One floor, a dot a bar: time to find the floor and the beat.
    "tut_b1": (16, [(0, PLAIN, PURPLE), (8, PLAIN, PURPLE)]),
    # Two floors in turn.
    "tut_b2": (16, [(0, PLAIN, GREEN), (4, PLAIN, PURPLE), (8, PLAIN, GREEN), (12, PLAIN, PURPLE)]),
    # Rainbows between them.
    "tut_b3": (16, [(0, PLAIN, ANY), (4, PLAIN, GREEN), (8, PLAIN, ANY), (12, PLAIN, PURPLE)]),
    # Symbols, three alike on a floor.
    "tut_b4": (32, [(0, SHOE, GREEN), (4, SHOE, GREEN), (8, SHOE, GREEN), (12, PLAIN, PURPLE),
                    (16, KEYBOARD, PURPLE), (20, KEYBOARD, PURPLE), (24, KEYBOARD, PURPLE), (28, PLAIN, GREEN)]),
    # Sets and the Score dot that cashes them in.
    "tut_b5": (32, [(0, KEYBOARD, PURPLE), (4, KEYBOARD, PURPLE), (8, KEYBOARD, PURPLE), (12, SCORE, PURPLE),
                    (16, SHOE, GREEN), (20, SHOE, GREEN), (24, SHOE, GREEN), (28, SCORE, GREEN)]),
    # The Super dot among the others.
    "tut_b6": (16, [(0, SUPER, ANY), (4, PLAIN, GREEN), (8, PLAIN, PURPLE), (12, PLAIN, ANY)]),
    # The advanced lesson: four floors.
    "tut_adv_b1": (16, [(0, PLAIN, GREEN), (4, PLAIN, YELLOW), (8, PLAIN, PURPLE), (12, PLAIN, BLUE)]),
    "tut_adv_b2": (16, [(0, PLAIN, ANY), (2, PLAIN, ANY), (4, PLAIN, YELLOW), (8, PLAIN, ANY), (10, PLAIN, ANY),
                        (12, PLAIN, BLUE)]),
    "tut_adv_b3": (32, [(0, KEYBOARD, YELLOW), (4, KEYBOARD, YELLOW), (8, KEYBOARD, YELLOW), (12, SCORE, YELLOW),
                        (16, CUBE, BLUE), (20, CUBE, BLUE), (24, CUBE, BLUE), (28, SCORE, BLUE)]),
}

TWO_FLOORS = [[True, 5], [True, 5], [False, 0], [False, 0]]
FOUR_FLOORS = [[True, 5], [True, 5], [True, 5], [True, 5]]
# Name, script, floors. The lesson is gentle: a beginner should not lose the crowd while reading.
LEVELS = [
    ("tutorial_level_beginner", "beginner_tutorial", TWO_FLOORS),
    ("tutorial_level_advanced", "advanced_tutorial", FOUR_FLOORS),
]
GRADES = (100, 300, 600, 1000)

# The pop-up: a panel with the item's caption, its text and OK, and one arrow frame per direction
# the size of the whole layout, its tip on the spot of that direction (up, left, down, right).
LAYOUT_W, LAYOUT_H = 460, 340
POPUP_X, POPUP_Y, POPUP_W, POPUP_H = 60, 60, 340, 220
CAPTION_Y, TEXT_Y = 14, 44
SPOTS = [(LAYOUT_W // 2, 0), (0, LAYOUT_H // 2), (LAYOUT_W // 2, LAYOUT_H), (LAYOUT_W, LAYOUT_H // 2)]
FILE = "tutorial"


def beat_line_lines(name: str, loop: int, beats: List[Tuple[int, int, int]]) -> List[str]:
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<resources>",
             f'  <beatline name="{name}" rowsPerBeat="4" loopPoint="{loop}">']
    for step, kind, colour in sorted(beats):
        if not 0 <= step < loop:
            raise SystemExit(f"build_tutorials: beat line {name}: step {step} is outside its loop of {loop}")
        colour = ANY if kind == SUPER else colour
        lines.append(f'    <beat num="{step}" type="{TYPE_WORDS[kind]}" color="{colour}"/>')
    return lines + ["  </beatline>", "</resources>"]


def level_definition(name: str, script: str, floors) -> Dict:
    return {
        "name": name, "song": SONG["name"],
        "attributes": {"tutorial": script, "clickWindowMS": 300, "goodClickMS": 260, "perfectClickMS": 70,
                       "startingGlobalHealth": 75.0, "goodClickGlobalHealthBoost": 3.0, "beatsOnScreen": 12,
                       "rowsPerBeat": 4},
        "healthLevels": [
            {"minDancers": 4, "clickPoints": 10, "perfectClickPoints": 15, "basePointsPerSet": 25,
             "dancerAttritionBeats": 24, "setTypeBonus2": 10, "setTypeBonus3": 20, "setTypeBonus4": 40,
             "setTypeBonus5": 80},
            {"minDancers": 8, "clickPoints": 12, "perfectClickPoints": 18, "basePointsPerSet": 30,
             "dancerAttritionBeats": 24, "setTypeBonus2": 10, "setTypeBonus3": 20, "setTypeBonus4": 40,
             "setTypeBonus5": 80},
            {"minDancers": 12, "clickPoints": 15, "perfectClickPoints": 22, "basePointsPerSet": 35,
             "dancerAttritionBeats": 20, "setTypeBonus2": 15, "setTypeBonus3": 30, "setTypeBonus4": 60,
             "setTypeBonus5": 100},
            {"minDancers": 16, "clickPoints": 18, "perfectClickPoints": 26, "basePointsPerSet": 40,
             "dancerAttritionBeats": 16, "setTypeBonus2": 15, "setTypeBonus3": 30, "setTypeBonus4": 60,
             "setTypeBonus5": 100},
            {"minDancers": 99, "clickPoints": 20, "perfectClickPoints": 30, "basePointsPerSet": 50,
             "dancerAttritionBeats": 16, "setTypeBonus2": 20, "setTypeBonus3": 40, "setTypeBonus4": 80,
             "setTypeBonus5": 120},
        ],
        "setMultipliers": {"x2_SetMultiplier": 1.5, "x3_SetMultiplier": 2.0, "x4_SetMultiplier": 2.5,
                           "x5_SetMultiplier": 3.0},
        "floors": floors,
    }


def tutorial_levels_lines() -> List[str]:
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- The levels played under a tutorial script, and the song they loop. -->", "<resources>",
             f'  <sound name="{SONG["name"]}" src="{SONG["name"]}" type="music" title={quoteattr(SONG["title"])}/>']
    for name, script, floors in LEVELS:
        # The script names the line: each tutorial level plays the line of its first item.
        lines += build_levels.level_xml(level_definition(name, script, floors), BEAT_LINES_FIRST[script], GRADES,
                                        "tutorialLevel")
    return lines + ["</resources>"]


BEAT_LINES_FIRST = {"beginner_tutorial": "tut_b1", "advanced_tutorial": "tut_adv_b1"}


# --- the pop-up's art -------------------------------------------------------------------------

def panel_svg() -> str:
    w, h = POPUP_W, POPUP_H
    defs = (linear("p", [(0, "#2c1d4e", 0.96), (1, "#120a26", 0.96)]) + glow_filter("g", 3.0)
            + linear("gl", [(0, "#ffffff", 0.16), (1, "#ffffff", 0)]))
    body = (f'<rect x="5" y="5" width="{w - 10}" height="{h - 10}" rx="16" fill="url(#p)"/>'
            f'<rect x="8" y="8" width="{w - 16}" height="{(h - 16) / 3:.1f}" rx="13" fill="url(#gl)"/>'
            f'<rect x="5" y="5" width="{w - 10}" height="{h - 10}" rx="16" fill="none" stroke="{NEON_CYAN}" '
            f'stroke-width="3" filter="url(#g)"/>')
    return document(w, h, body, defs)


def arrow_svg(direction: int) -> str:
    """An arrow from the pop-up's edge to the tip on the spot of the direction."""
    tip_x, tip_y = SPOTS[direction]
    # The unit vector from the pop-up towards the tip, and the arrow's base on the pop-up's edge.
    dx, dy = [(0, -1), (-1, 0), (0, 1), (1, 0)][direction]
    length = POPUP_Y if dy else POPUP_X
    base_x, base_y = tip_x - dx * length, tip_y - dy * length
    # Across the arrow.
    px, py = -dy, dx
    head, half_head, half_shaft = 26, 20, 8
    neck_x, neck_y = tip_x - dx * head, tip_y - dy * head

    def pt(x, y):
        return f"{x:.1f},{y:.1f}"

    points = " ".join([
        pt(base_x + px * half_shaft, base_y + py * half_shaft),
        pt(neck_x + px * half_shaft, neck_y + py * half_shaft),
        pt(neck_x + px * half_head, neck_y + py * half_head),
        pt(tip_x - dx * 3, tip_y - dy * 3),
        pt(neck_x - px * half_head, neck_y - py * half_head),
        pt(neck_x - px * half_shaft, neck_y - py * half_shaft),
        pt(base_x - px * half_shaft, base_y - py * half_shaft),
    ])
    defs = glow_filter("g", 3.0) + linear("a", [(0, "#fff4b0", 1), (1, NEON_GOLD, 1)])
    body = (f'<polygon points="{points}" fill="url(#a)" stroke="#ffffff" stroke-width="2" stroke-linejoin="round" '
            f'filter="url(#g)"/>')
    return document(LAYOUT_W, LAYOUT_H, body, defs)


def tutorial_layout():
    spots = group("arrow_spots", 0, 0, [group(name, x, y) for name, (x, y) in
                                        zip(("spot_up", "spot_left", "spot_down", "spot_right"), SPOTS)])
    popup = group("popup", POPUP_X, POPUP_Y, [
        spr("panel", "tutorial_panel", 0, 0),
        text("caption", "", "Verdana12", 22, CAPTION_Y, width=str(POPUP_W - 44), color="#7FF6FFFF"),
        text("text", "", "font_ui", 22, TEXT_Y, width=str(POPUP_W - 44), color="#F2ECFFFF"),
        button("button_ok", "ui_push_button", (POPUP_W - 160) // 2, POPUP_H - 56, text="OK", font="font_ui",
               keyCode="VK_RETURN"),
    ], width=POPUP_W, height=POPUP_H)
    root = group("tutorial", 0, 0, [anim("arrow", "st_tutorial_arrow", 0, 0), spots, popup],
                 width=LAYOUT_W, height=LAYOUT_H)
    return layout("TutorialLayout", root)


def build_popup(out: Path, work: Path) -> None:
    gfx = out / "gfx" / "tutorial"
    renderer = Renderer(work)
    renderer.add(panel_svg(), gfx / "tutorial_panel.png", POPUP_W, POPUP_H)
    frames = []
    for direction, word in enumerate(("up", "left", "down", "right")):
        name = f"tutorial_arrow_{word}"
        renderer.add(arrow_svg(direction), gfx / f"{name}.png", LAYOUT_W, LAYOUT_H)
        frames.append(name)
    renderer.run()
    res = ResourceFiles()
    res.image(FILE, "tutorial_panel", "tutorial_panel")
    res.imagelist(FILE, "tutorial_arrow_frames", frames)
    res.spritetype(FILE, "st_tutorial_arrow", "tutorial_arrow_frames")
    res.add(FILE, tutorial_layout())
    write_resource_file(out / f"{FILE}.xml", res.files[FILE])


def build(data: Path, out: Path, work: Path) -> None:
    # The song loops: the script, not the song, ends a tutorial.
    sheet = songwriter.write_sheet(SONG, songwriter._Allocator(), loop=True)
    cache = work / "music-cache"
    cache.mkdir(parents=True, exist_ok=True)
    (out / "music").mkdir(parents=True, exist_ok=True)
    (out / "music" / f"{SONG['name']}.xm").write_bytes(build_music.cached_song(sheet, cache))

    beat_dir = out / "levels" / "beatlines"
    beat_dir.mkdir(parents=True, exist_ok=True)
    for name, (loop, beats) in BEAT_LINES.items():
        (beat_dir / f"{name}.xml").write_text("\n".join(beat_line_lines(name, loop, beats)) + "\n")
    (out / "tutorial_levels.xml").write_text("\n".join(tutorial_levels_lines()) + "\n")
    build_popup(out, work)
