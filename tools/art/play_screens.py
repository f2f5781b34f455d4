"""The art of the stage map, the level and free-play selections, the level intro, the pause
menu and the results screens: podiums, a cassette per song, tapes and the boombox, the city map
with its dancers, and the screens' backdrops. Shared pieces (cassettes, grades, backdrops) live in
"level_select", which the start-up loads and keeps."""
import math

from tools.art import board as art_board
from tools.art import cities as art_cities
from tools.art import city as art_city
from tools.art import dancers as art_dancers
from tools.common import screen_songs
from tools.common.svgkit import (FONT_BOLD, FONT_DISPLAY, NEON_CYAN, NEON_GOLD, NEON_PINK, NEON_VIOLET, RAINBOW,
                                 blur_filter, document, glow_filter, linear, mix, radial, star_points)

SHARED = "level_select"
STAGE = "stage_select"
FREE = "freeplay_select"
INTRO = "level_intro"
WIN = "level_win"
LOSS = "level_outro_loss"
PAUSE = "DialogScreens_rsc"

CASSETTE = (120, 76)
PODIUM = (150, 150)
TAPE = CASSETTE
BOOM_PANEL = (339, 185)
MY_PANEL = (620, 272)
MY_ROW = (580, 28)
MAP_DANCER = (56, 92)
CITY_NAMES = ["NEW YORK", "LOS ANGELES", "MIAMI", "LONDON"]
CITY_COLOURS = [NEON_CYAN, "#b45bee", "#ff3f8a", "#4f86ff"]
DIFFICULTIES = [("EASY", "#3dff6a"), ("MEDIUM", NEON_GOLD), ("HARD", "#ff3b3b")]


def song_colour(song):
    return RAINBOW[sum(map(ord, song)) % len(RAINBOW)]


def cassette(song, grey=False):
    w, h = CASSETTE
    colour = "#8c86a0" if grey else song_colour(song)
    label = screen_songs.title(song)
    # Long titles get smaller letters so that they fit the label.
    size = min(11.0, round(92 / (0.72 * len(label)), 1))
    defs = (glow_filter("g", 1.2) + linear("shell", [(0, "#2b2140", 1), (1, "#140c26", 1)])
            + linear("label", [(0, mix(colour, "#ffffff", 0.35), 1), (1, colour, 1)]))
    reels = "".join(f'<circle cx="{x}" cy="47" r="9" fill="#0b0618" stroke="#d8d0ff" stroke-width="2"/>'
                    f'<circle cx="{x}" cy="47" r="3" fill="#d8d0ff"/>' for x in (38, 82))
    body = (f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="8" fill="url(#shell)" stroke="{colour}" '
            f'stroke-width="2" filter="url(#g)"/>'
            f'<rect x="12" y="10" width="{w - 24}" height="22" rx="4" fill="url(#label)"/>'
            f'<text x="{w / 2}" y="25" text-anchor="middle" font-size="{size}" {FONT_BOLD} fill="#140c26">{label}</text>'
            f'<rect x="26" y="37" width="68" height="20" rx="9" fill="#0b0618" stroke="#4b3f6a" stroke-width="1.5"/>'
            + reels + f'<path d="M30 {h - 4} L36 {h - 13} L84 {h - 13} L90 {h - 4} Z" fill="#241a3a"/>')
    return document(w, h, body, defs)


def cassette_locked():
    w, h = CASSETTE
    defs = glow_filter("g", 1.0) + linear("shell", [(0, "#1d1830", 1), (1, "#0d0a18", 1)])
    body = (f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="8" fill="url(#shell)" stroke="#5d5872" '
            f'stroke-width="2"/>'
            f'<rect x="48" y="34" width="24" height="20" rx="3" fill="#5d5872"/>'
            f'<path d="M52 34 V27 A8 8 0 0 1 68 27 V34" fill="none" stroke="#5d5872" stroke-width="4"/>'
            f'<text x="{w / 2}" y="24" text-anchor="middle" font-size="10" {FONT_BOLD} fill="#5d5872">LOCKED</text>')
    return document(w, h, body, defs)


def tape_case():
    w, h = CASSETTE
    defs = linear("glass", [(0, "#ffffff", 0.45), (0.5, "#d8d0ff", 0.15), (1, "#ffffff", 0.35)], 0, 0, 1, 1)
    body = (f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="5" fill="url(#glass)" stroke="#ffffff" '
            f'stroke-opacity="0.7" stroke-width="2"/>'
            f'<path d="M8 8 L40 8 L14 40 Z" fill="#ffffff" fill-opacity="0.25"/>')
    return document(w, h, body, defs)


def tape_hilite():
    w, h = CASSETTE[0] + 20, CASSETTE[1] + 20
    defs = blur_filter("b", 4)
    body = (f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="12" fill="none" stroke="{NEON_CYAN}" '
            f'stroke-width="6" filter="url(#b)"/><rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="12" '
            f'fill="none" stroke="#ffffff" stroke-width="2"/>')
    return document(w, h, body, defs)


def my_music_panel():
    w, h = MY_PANEL
    defs = glow_filter("g", 3) + linear("p", [(0, "#1d1438", 1), (1, "#0b0618", 1)])
    # The frame, a rule under the column heads and one above the page buttons, and a faint slot
    # for each row, so a short list still shows the shelf's shape.
    body = (f'<rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="22" fill="url(#p)" fill-opacity="0.94" '
            f'stroke="{NEON_CYAN}" stroke-width="3" filter="url(#g)"/>'
            f'<rect x="28" y="34" width="{w - 56}" height="2" fill="{NEON_CYAN}" fill-opacity="0.45"/>'
            f'<rect x="28" y="{h - 52}" width="{w - 56}" height="2" fill="{NEON_CYAN}" fill-opacity="0.25"/>')
    body += "".join(f'<rect x="21" y="{41 + i * 30}" width="{MY_ROW[0] - 2}" height="{MY_ROW[1] - 2}" rx="8" '
                    f'fill="#ffffff" fill-opacity="0.035"/>' for i in range(6))
    return document(w, h, body, defs)


def my_music_row():
    w, h = MY_ROW
    return document(w, h, f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="8" fill="#2a1f55" '
                          f'fill-opacity="0.55" stroke="#4b3d8a" stroke-width="1"/>')


def my_music_row_hilite():
    w, h = MY_ROW[0] + 12, MY_ROW[1] + 12
    defs = blur_filter("b", 3)
    body = (f'<rect x="5" y="5" width="{w - 10}" height="{h - 10}" rx="10" fill="{NEON_CYAN}" fill-opacity="0.18" '
            f'stroke="{NEON_CYAN}" stroke-width="4" filter="url(#b)"/><rect x="5" y="5" width="{w - 10}" '
            f'height="{h - 10}" rx="10" fill="none" stroke="#ffffff" stroke-width="1.5"/>')
    return document(w, h, body, defs)


def my_music_problem():
    # A module that cannot be played: a red warning mark at the end of its row.
    return document(20, 20, '<circle cx="10" cy="10" r="9" fill="#ff3b3b" stroke="#ffffff" stroke-width="1.5"/>'
                            '<rect x="8.6" y="4.5" width="2.8" height="7.5" rx="1.2" fill="#ffffff"/>'
                            '<circle cx="10" cy="15" r="1.6" fill="#ffffff"/>')


def podium():
    w, h = PODIUM
    defs = (glow_filter("g", 2) + linear("top", [(0, "#3a2a60", 1), (1, "#1a0f30", 1)])
            + linear("side", [(0, "#24163f", 1), (1, "#0b0618", 1)]))
    body = (f'<ellipse cx="{w / 2}" cy="{h - 30}" rx="{w / 2 - 6}" ry="22" fill="url(#side)" stroke="{NEON_VIOLET}" '
            f'stroke-width="2" filter="url(#g)"/>'
            f'<rect x="6" y="{h - 62}" width="{w - 12}" height="32" fill="url(#side)"/>'
            f'<ellipse cx="{w / 2}" cy="{h - 62}" rx="{w / 2 - 6}" ry="22" fill="url(#top)" stroke="{NEON_PINK}" '
            f'stroke-width="2.5" filter="url(#g)"/>')
    return document(w, h, body, defs)


def podium_selected():
    w, h = PODIUM[0] + 30, 70
    defs = radial("halo", [(0, NEON_GOLD, 0.9), (0.6, NEON_PINK, 0.45), (1, NEON_PINK, 0)]) + blur_filter("b", 3)
    body = (f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2 - 4}" ry="{h / 2 - 4}" fill="url(#halo)"/>'
            f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2 - 14}" ry="{h / 2 - 16}" fill="none" stroke="#ffffff" '
            f'stroke-width="3" filter="url(#b)"/>')
    return document(w, h, body, defs)


def sparkle():
    s = 64
    defs = radial("c", [(0, "#ffffff", 1), (0.4, NEON_GOLD, 0.8), (1, NEON_GOLD, 0)]) + glow_filter("g", 2)
    body = (f'<circle cx="32" cy="32" r="30" fill="url(#c)"/>'
            f'<polygon points="{star_points(32, 32, 30, 7, 4, -90)}" fill="#ffffff" filter="url(#g)"/>')
    return document(s, s, body, defs)


def goal_slot():
    s = 26
    body = (f'<circle cx="13" cy="13" r="10" fill="#140c26" stroke="{NEON_GOLD}" stroke-width="2"/>'
            f'<polygon points="{star_points(13, 13, 7, 3)}" fill="{NEON_GOLD}"/>')
    return document(s, s, body)


def backdrop(colour_a, colour_b, seed):
    defs = (linear("bg", [(0, "#05030f", 1), (0.6, colour_a, 1), (1, "#05030f", 1)])
            + radial("spot", [(0, colour_b, 0.45), (1, colour_b, 0)]) + blur_filter("b", 8))
    rays = "".join(f'<path d="M400 620 L{400 + 900 * math.sin(math.radians(a)):.0f} '
                   f'{620 - 900 * math.cos(math.radians(a)):.0f} L{400 + 900 * math.sin(math.radians(a + 6)):.0f} '
                   f'{620 - 900 * math.cos(math.radians(a + 6)):.0f} Z" fill="#ffffff" fill-opacity="0.035"/>'
                   for a in range(-80, 80, 16))
    body = (f'<rect width="800" height="600" fill="url(#bg)"/>{rays}'
            f'<ellipse cx="400" cy="300" rx="420" ry="260" fill="url(#spot)"/>'
            + "".join(f'<circle cx="{(seed * 97 + i * 131) % 800}" cy="{(seed * 53 + i * 71) % 600}" r="1.3" '
                      f'fill="#ffffff" fill-opacity="0.5"/>' for i in range(40)))
    return document(800, 600, body, defs)


def goal_panel_bg():
    w, h = 140, 64
    defs = glow_filter("g", 1.5) + linear("p", [(0, "#24163f", 1), (1, "#0b0618", 1)])
    return document(w, h, f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="10" fill="url(#p)" '
                          f'fill-opacity="0.9" stroke="{NEON_GOLD}" stroke-width="2" filter="url(#g)"/>', defs)


def shade():
    defs = linear("s", [(0, "#05030f", 0.15), (0.35, "#05030f", 0.55), (1, "#05030f", 0.85)])
    return document(800, 600, '<rect width="800" height="600" fill="url(#s)"/>', defs)


def dimmer():
    return document(800, 600, '<rect width="800" height="600" fill="#05030f" fill-opacity="0.7"/>')


def panel(w, h, colour=NEON_VIOLET):
    defs = glow_filter("g", 3) + linear("p", [(0, "#1d1438", 1), (1, "#0b0618", 1)])
    return document(w, h, f'<rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="22" fill="url(#p)" '
                          f'fill-opacity="0.94" stroke="{colour}" stroke-width="3" filter="url(#g)"/>', defs)


def banner(text, w, h, colour, size):
    defs = glow_filter("g", 2.5)
    return document(w, h, f'<text x="{w / 2}" y="{h / 2 + size * 0.36:.1f}" text-anchor="middle" font-size="{size}" '
                          f'{FONT_DISPLAY} fill="#ffffff" stroke="{colour}" stroke-width="1.2" filter="url(#g)">'
                          f'{text}</text>', defs)


def night_badge(n):
    return banner(f"NIGHT {n}", 180, 44, NEON_GOLD, 26)


def overlay_frame():
    # Drawn white: the intro tints it with the city's two colours.
    defs = blur_filter("b", 10)
    body = (f'<rect x="14" y="14" width="772" height="572" rx="30" fill="none" stroke="#ffffff" stroke-width="14" '
            f'filter="url(#b)"/><rect x="14" y="14" width="772" height="572" rx="30" fill="none" stroke="#ffffff" '
            f'stroke-width="3"/>')
    return document(800, 600, body, defs)


def spot_light():
    defs = linear("l", [(0, "#ffffff", 0.9), (1, "#ffffff", 0)])
    return document(200, 520, '<path d="M90 0 L110 0 L200 520 L0 520 Z" fill="url(#l)"/>', defs)


def character(kind):
    # The player's character, by gender (0 or 1), in the portrait style of the menu.
    s = 160
    colour = [NEON_CYAN, NEON_PINK][kind]
    defs = glow_filter("g", 3) + radial("bg", [(0, "#3a2a60", 1), (1, "#140c26", 0)])
    body = (f'<circle cx="80" cy="80" r="78" fill="url(#bg)"/>'
            f'<circle cx="80" cy="58" r="26" fill="{colour}" filter="url(#g)"/>'
            f'<path d="M30 150 Q36 96 80 96 Q124 96 130 150 Z" fill="{colour}" filter="url(#g)"/>')
    if kind == 1:
        body += (f'<path d="M52 62 Q48 22 80 26 Q112 22 108 62 L116 100 L100 86 L60 86 L44 100 Z" '
                 f'fill="{mix(colour, "#ffffff", 0.2)}" fill-opacity="0.85"/>')
    else:
        body += f'<path d="M54 46 Q80 18 106 46 L118 50 L54 50 Z" fill="{mix(colour, "#000000", 0.35)}"/>'
    return document(s, s, body, defs)


def big_label(text, w, h, colour, size):
    defs = glow_filter("g", 3, 2)
    return document(w, h, f'<text x="{w / 2}" y="{h / 2 + size * 0.36:.1f}" text-anchor="middle" '
                          f'font-size="{size}" {FONT_DISPLAY} fill="{colour}" filter="url(#g)">{text}</text>', defs)


def difficulty_badge(i):
    text, colour = DIFFICULTIES[i]
    return banner(text, 160, 40, colour, 24)


def difficulty_radio(i, state):
    # 0 normal, 1 hovered, 2 checked (or pressed), 3 disabled.
    text, colour = DIFFICULTIES[i]
    w, h = 150, 40
    accent = ["#8c86a0", "#ffffff", colour, "#3a3550"][state]
    face = ["#140c26", "#24163f", mix(colour, "#000000", 0.55), "#0b0618"][state]
    defs = glow_filter("g", 2 if state == 2 else 0.6)
    dot = (f'<circle cx="22" cy="20" r="8" fill="{colour}" filter="url(#g)"/>' if state == 2 else
           f'<circle cx="22" cy="20" r="8" fill="none" stroke="{accent}" stroke-width="2"/>')
    body = (f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="17" fill="{face}" stroke="{accent}" '
            f'stroke-width="2.5" filter="url(#g)"/>{dot}'
            f'<text x="{w / 2 + 12}" y="26" text-anchor="middle" font-size="17" {FONT_BOLD} fill="#ffffff" '
            f'fill-opacity="{0.45 if state == 3 else 1}">{text}</text>')
    return document(w, h, body, defs)


def boom_panel(i):
    w, h = BOOM_PANEL
    text, colour = DIFFICULTIES[i]
    defs = glow_filter("g", 3) + linear("s", [(0, "#0b0618", 1), (1, "#1d1438", 1)])
    bars = "".join(f'<rect x="{40 + k * 26}" y="{150 - (k + 1) * 8 * (i + 1) // 2}" width="16" '
                   f'height="{(k + 1) * 8 * (i + 1) // 2}" fill="{colour}" fill-opacity="{0.35 + 0.07 * k:.2f}"/>'
                   for k in range(10))
    body = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="14" fill="url(#s)" stroke="{colour}" '
            f'stroke-width="3" filter="url(#g)"/>{bars}'
            f'<text x="{w / 2}" y="62" text-anchor="middle" font-size="40" {FONT_DISPLAY} fill="{colour}" '
            f'filter="url(#g)">{text}</text>')
    return document(w, h, body, defs)


def boombox_body():
    w, h = 420, 260
    defs = glow_filter("g", 2.5) + linear("b", [(0, "#2b2140", 1), (1, "#0b0618", 1)])
    body = (f'<path d="M120 30 Q210 -4 300 30" fill="none" stroke="#8c86a0" stroke-width="8"/>'
            f'<rect x="4" y="30" width="{w - 8}" height="{h - 34}" rx="26" fill="url(#b)" stroke="{NEON_VIOLET}" '
            f'stroke-width="3" filter="url(#g)"/>'
            f'<rect x="36" y="48" width="{w - 72}" height="{h - 82}" rx="12" fill="#05030f"/>')
    return document(w, h, body, defs)


def map_background():
    defs = (linear("sky", [(0, "#05030f", 1), (0.7, "#1a0a35", 1), (1, "#2a0f45", 1)])
            + blur_filter("b", 5) + glow_filter("g", 2))
    body = '<rect width="800" height="600" fill="url(#sky)"/>'
    # A night map: four districts joined by a glowing road.
    body += (f'<path d="M110 420 C220 300 300 460 400 340 S600 260 700 380" fill="none" stroke="{NEON_GOLD}" '
             f'stroke-opacity="0.5" stroke-width="10" stroke-dasharray="4 14" filter="url(#b)"/>')
    for i, (x, colour) in enumerate(zip((110, 300, 500, 690), CITY_COLOURS)):
        for k in range(7):
            bx = x - 80 + k * 24
            bh = 60 + (k * 37 + i * 23) % 90
            body += (f'<rect x="{bx}" y="{330 - bh}" width="20" height="{bh}" fill="#0d0820" stroke="{colour}" '
                     f'stroke-opacity="0.6" stroke-width="1"/>')
        body += f'<ellipse cx="{x}" cy="360" rx="95" ry="24" fill="{colour}" fill-opacity="0.18" filter="url(#b)"/>'
    return document(800, 600, body, defs)


def city_sign(i, on):
    colour = CITY_COLOURS[i] if on else mix(CITY_COLOURS[i], "#000000", 0.55)
    defs = glow_filter("g", 2.5 if on else 0.5)
    return document(190, 40, f'<text x="95" y="29" text-anchor="middle" font-size="24" {FONT_DISPLAY} fill="#ffffff" '
                             f'fill-opacity="{1 if on else 0.5}" stroke="{colour}" stroke-width="1.5" '
                             f'filter="url(#g)">{CITY_NAMES[i]}</text>', defs)


def city_glow(i):
    defs = radial("g", [(0, CITY_COLOURS[i], 0.6), (1, CITY_COLOURS[i], 0)])
    return document(240, 120, '<ellipse cx="120" cy="60" rx="118" ry="58" fill="url(#g)"/>', defs)


def neon_lamp(i):
    colour = RAINBOW[(i * 2) % len(RAINBOW)]
    defs = glow_filter("g", 3, 2)
    return document(40, 40, f'<circle cx="20" cy="20" r="9" fill="#ffffff" stroke="{colour}" stroke-width="5" '
                            f'filter="url(#g)"/>', defs)


def mouse_mask():
    return document(MAP_DANCER[0], MAP_DANCER[1], f'<rect width="{MAP_DANCER[0]}" height="{MAP_DANCER[1]}" '
                                                  f'fill="#ffffff"/>')


def highscore(made):
    text, colour = ("NEW HIGH SCORE!", NEON_GOLD) if made else ("NO HIGH SCORE THIS TIME", "#8c86a0")
    return banner(text, 420, 50, colour, 28 if made else 20)


def build(renderer, res, out):
    gfx = out / "gfx" / "screens"

    def put(file, name, svg_text, w, h):
        renderer.add(svg_text, gfx / f"{name}.png", w, h)
        res.image(file, name, name)

    def frames(file, list_name, svgs, w, h, animations=()):
        names = []
        for i, svg_text in enumerate(svgs):
            name = f"{list_name}_{i}"
            renderer.add(svg_text, gfx / f"{name}.png", w, h)
            names.append(name)
        res.imagelist(file, list_name, names)
        res.spritetype(file, f"st_{list_name}", list_name, animations)

    # Shared by every screen of this group.
    for song in screen_songs.story_songs():
        put(SHARED, f"cassette_{song}", cassette(song), *CASSETTE)
    put(SHARED, "cassette_locked", cassette_locked(), *CASSETTE)
    frames(SHARED, "screen_grade", [art_board.grade_badge(g) for g in range(5)], 52, 52)
    frames(SHARED, "screen_difficulty", [difficulty_badge(i) for i in range(3)], 160, 40)
    put(SHARED, "screen_dimmer", dimmer(), 800, 600)

    # Level selection.
    for city, draw in enumerate((art_city.background, art_cities.los_angeles, art_cities.miami, art_cities.london)):
        put(SHARED, f"levelselect_bg_{city + 1}", draw(), 800, 600)
    put(SHARED, "levelselect_shade", shade(), 800, 600)
    frames(SHARED, "levelselect_night", [night_badge(1), night_badge(2)], 180, 44)
    frames(SHARED, "levelselect_title", [art_board.title_frame(s) for s in range(1, 8)], 230, 46)
    put(SHARED, "podium", podium(), *PODIUM)
    put(SHARED, "podium_selected", podium_selected(), PODIUM[0] + 30, 70)
    put(SHARED, "podium_sparkle", sparkle(), 64, 64)
    put(SHARED, "podium_goal", goal_slot(), 26, 26)
    put(SHARED, "goal_panel_bg", goal_panel_bg(), 140, 64)

    # The city map.
    put(STAGE, "stagemap_bg", map_background(), 800, 600)
    for i in range(4):
        frames(STAGE, f"stagemap_sign_{i + 1}", [city_sign(i, True), city_sign(i, False)], 190, 40,
               [[("name", "flicker"), ("duration", "1.2"), ("frameList", "0,0,0,1,0,1")]])
        put(STAGE, f"stagemap_glow_{i + 1}", city_glow(i), 240, 120)
    for look in ("female1A", "male1A", "female2A"):
        frames(STAGE, f"stagemap_dancer_{look}",
               [art_dancers.dancer_frame(look, f) for f in (0, 3, 6, 9)], *MAP_DANCER,
               [[("name", "dance"), ("duration", "0.8"), ("frameList", "0-3")]])
    put(STAGE, "stagemap_mousemask", mouse_mask(), *MAP_DANCER)
    for i in range(6):
        put(STAGE, f"stagemap_lamp_{i + 2}", neon_lamp(i), 40, 40)
    put(STAGE, "stagemap_title", big_label("CHOOSE YOUR CITY", 600, 70, NEON_PINK, 44), 600, 70)

    # Free play.
    put(FREE, "freeplay_bg", backdrop("#1d0f3a", NEON_CYAN, 3), 800, 600)
    put(FREE, "freeplay_title", big_label("FREE PLAY", 400, 70, NEON_CYAN, 46), 400, 70)
    for song in screen_songs.free_play_songs():
        put(FREE, f"tape_bw_{song}", cassette(song, grey=True), *TAPE)
    put(FREE, "tape_case", tape_case(), *TAPE)
    put(FREE, "tape_hilite", tape_hilite(), TAPE[0] + 20, TAPE[1] + 20)
    put(FREE, "boombox_body", boombox_body(), 420, 260)
    for i, (word, _colour) in enumerate(DIFFICULTIES):
        names = []
        for state in range(4):
            name = f"freeplay_radio_{word.lower()}_{state}"
            renderer.add(difficulty_radio(i, state), gfx / f"{name}.png", 150, 40)
            names.append(name)
        res.imagelist(FREE, f"freeplay_radio_{word.lower()}", names)
    for i in range(3):
        put(FREE, f"boombox_panel_{i}", boom_panel(i), *BOOM_PANEL)
    put(FREE, "mymusic_panel", my_music_panel(), *MY_PANEL)
    put(FREE, "mymusic_row", my_music_row(), *MY_ROW)
    put(FREE, "mymusic_problem", my_music_problem(), 20, 20)
    put(FREE, "mymusic_row_hilite", my_music_row_hilite(), MY_ROW[0] + 12, MY_ROW[1] + 12)

    # Intro, pause and results.
    put(INTRO, "intro_bg", backdrop("#140c2e", NEON_VIOLET, 5), 800, 600)
    put(INTRO, "intro_overlay", overlay_frame(), 800, 600)
    put(INTRO, "intro_panel", panel(520, 170), 520, 170)
    put(INTRO, "intro_title", big_label("GET READY!", 420, 70, NEON_GOLD, 46), 420, 70)
    frames(INTRO, "intro_character", [character(0), character(1)], 160, 160)
    put(PAUSE, "pause_panel", panel(320, 400, NEON_CYAN), 320, 400)
    put(PAUSE, "pause_title", big_label("PAUSED", 280, 60, NEON_CYAN, 40), 280, 60)
    put(PAUSE, "practice_panel", panel(560, 460, NEON_GOLD), 560, 460)
    put(WIN, "win_bg", backdrop("#2a0a3a", NEON_GOLD, 7), 800, 600)
    put(WIN, "win_overlay", overlay_frame(), 800, 600)
    put(WIN, "win_spot", spot_light(), 200, 520)
    put(WIN, "win_panel", panel(640, 430, NEON_GOLD), 640, 430)
    put(WIN, "win_title", big_label("THE CROWD LOVED IT!", 560, 64, NEON_GOLD, 38), 560, 64)
    frames(WIN, "win_hiscore", [highscore(True)], 420, 50)
    frames(WIN, "win_nohiscore", [highscore(False)], 420, 50)
    put(LOSS, "loss_bg", backdrop("#2a0610", "#ff3b3b", 9), 800, 600)
    put(LOSS, "loss_panel", panel(600, 420, "#ff3b3b"), 600, 420)
    put(LOSS, "loss_title", big_label("THE CROWD WALKED OUT", 560, 64, "#ff5a6a", 36), 560, 64)
