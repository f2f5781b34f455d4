"""Trophy art: the cups of the collection with their silhouettes and small icons, the panel
plates, meter and stamp, the trophy room's wall and the celebration's title."""
import math

from tools.art import trophy_catalogue as catalogue
from tools.common.svgkit import (FONT_BOLD, FONT_DISPLAY, NEON_CYAN, NEON_GOLD, NEON_PINK, NEON_VIOLET, NIGHT,
                                 blur_filter, document, glow_filter, linear, mix, radial, star_points)

UI = "shared_ui"
ROOM = "trophy_room"
WIN = "level_win"
TROPHY_SIZE = (72, 88)
ICON_SIZE = (40, 40)
BIG_TROPHY_SIZE = (144, 176)
PANEL_SIZE = (144, 136)
METER_SIZE = (112, 10)


def glyph(kind, cx, cy, s, colour):
    """What the task asks for, drawn on the cup: a combo streak, a grade letter, sets."""
    if kind == "combo":
        return (f'<path d="M{cx - s} {cy + s * 0.6} L{cx - s * 0.2} {cy - s * 0.1} L{cx + s * 0.2} {cy + s * 0.3} '
                f'L{cx + s} {cy - s * 0.7}" fill="none" stroke="{colour}" stroke-width="{s * 0.35:.1f}" '
                f'stroke-linecap="round" stroke-linejoin="round"/>')
    if kind == "grade":
        return (f'<text x="{cx}" y="{cy + s * 0.55:.1f}" text-anchor="middle" font-size="{s * 1.7:.1f}" '
                f'{FONT_DISPLAY} fill="{colour}">A</text>')
    if kind in ("sets", "sets_all"):
        return "".join(f'<polygon points="{star_points(cx + dx * s * 0.75, cy + dy * s * 0.6, s * 0.5, s * 0.22)}" '
                       f'fill="{colour}"/>' for dx, dy in ((-1, 0.5), (1, 0.5), (0, -0.6)))
    if kind == "set_types":
        return (f'<g fill="{colour}"><circle cx="{cx - s * 0.6}" cy="{cy + s * 0.4}" r="{s * 0.35}"/>'
                f'<rect x="{cx + s * 0.25}" y="{cy + s * 0.05}" width="{s * 0.7}" height="{s * 0.7}"/>'
                f'<polygon points="{cx},{cy - s * 0.9} {cx + s * 0.45},{cy - s * 0.15} {cx - s * 0.45},{cy - s * 0.15}"/></g>')
    # sets_of_type: a keyboard.
    keys = "".join(f'<rect x="{cx - s + i * s * 0.4:.1f}" y="{cy - s * 0.1:.1f}" width="{s * 0.3:.1f}" '
                   f'height="{s * 0.6:.1f}" fill="{NIGHT}"/>' for i in range(5))
    return (f'<rect x="{cx - s * 1.1:.1f}" y="{cy - s * 0.5:.1f}" width="{s * 2.2:.1f}" height="{s:.1f}" rx="2" '
            f'fill="{colour}"/>' + keys)


def cup(kind, metal, shadow=False, w=TROPHY_SIZE[0], h=TROPHY_SIZE[1]):
    defs, body = cup_parts(kind, metal, shadow, w)
    return document(w, h, body, defs)


def cup_icon(kind, metal):
    """The cup on a square canvas, for the small icons."""
    w, h = TROPHY_SIZE
    defs, body = cup_parts(kind, metal, False, w)
    side = max(w, h)
    return document(side, side, f'<g transform="translate({(side - w) / 2},{(side - h) / 2})">{body}</g>', defs)


def cup_parts(kind, metal, shadow, w):
    light, dark = catalogue.METALS[metal]
    if shadow:
        light = dark = "#1a1430"
    defs = (linear("m", [(0, light, 1), (0.55, mix(light, dark, 0.55), 1), (1, dark, 1)], x2=1, y2=0)
            + glow_filter("g", 2.5))
    cx = w / 2
    body = (f'<path d="M{cx - 26} 10 H{cx + 26} V30 C{cx + 26} 52 {cx + 12} 60 {cx} 60 '
            f'C{cx - 12} 60 {cx - 26} 52 {cx - 26} 30 Z" fill="url(#m)"/>'
            f'<path d="M{cx - 26} 16 C{cx - 38} 16 {cx - 38} 36 {cx - 22} 40" fill="none" stroke="url(#m)" '
            f'stroke-width="4"/>'
            f'<path d="M{cx + 26} 16 C{cx + 38} 16 {cx + 38} 36 {cx + 22} 40" fill="none" stroke="url(#m)" '
            f'stroke-width="4"/>'
            f'<rect x="{cx - 5}" y="58" width="10" height="12" fill="url(#m)"/>'
            f'<rect x="{cx - 20}" y="70" width="40" height="12" rx="3" fill="url(#m)"/>')
    if shadow:
        body = f'<g opacity="0.85">{body}</g>'
        body += (f'<text x="{cx}" y="44" text-anchor="middle" font-size="26" {FONT_BOLD} fill="#5a4c80" '
                 f'fill-opacity="0.8">?</text>')
        return defs, body
    shine = (f'<path d="M{cx - 18} 14 C{cx - 20} 30 {cx - 14} 46 {cx - 6} 54" fill="none" stroke="#ffffff" '
             f'stroke-opacity="0.55" stroke-width="3" stroke-linecap="round"/>')
    return defs, f'<g filter="url(#g)">{body}</g>' + shine + glyph(kind, cx, 32, 9, NIGHT)


def panel_plate(w, h, accent):
    defs = (linear("p", [(0, "#2a1f4a", 0.95), (1, "#100a22", 0.95)]) + glow_filter("g", 2)
            + radial("spot", [(0, accent, 0.35), (1, accent, 0)], cy=0.35, r=0.45))
    return document(w, h, f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="12" fill="url(#p)"/>'
                          f'<ellipse cx="{w / 2}" cy="{h * 0.36}" rx="{w * 0.42}" ry="{h * 0.34}" fill="url(#spot)"/>'
                          f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="12" fill="none" stroke="{accent}" '
                          f'stroke-opacity="0.7" stroke-width="2" filter="url(#g)"/>', defs)


def outline(w, h):
    defs = glow_filter("g", 3, 2)
    return document(w, h, f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="12" fill="none" '
                          f'stroke="{NEON_CYAN}" stroke-width="3" filter="url(#g)"/>', defs)


def meter_base(w, h):
    return document(w, h, f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" rx="{h / 2}" fill="#0a0616" '
                          f'stroke="#6b5aa0" stroke-width="1"/>')


def meter_fill(w, h):
    defs = linear("f", [(0, NEON_PINK, 1), (1, NEON_GOLD, 1)], x2=1, y2=0)
    return document(w, h, f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="{(h - 2) / 2}" fill="url(#f)"/>',
                    defs)


def meter_star(s=16):
    defs = glow_filter("g", 1.2)
    return document(s, s, f'<polygon points="{star_points(s / 2, s / 2 + 0.5, s / 2 - 1, s / 5)}" fill="#ffffff" '
                          f'filter="url(#g)"/>', defs)


def stamp(s=44):
    defs = glow_filter("g", 1.5)
    r = s / 2 - 4
    return document(s, s, f'<g transform="rotate(-14 {s / 2} {s / 2})" filter="url(#g)">'
                          f'<circle cx="{s / 2}" cy="{s / 2}" r="{r}" fill="#0b1a10" fill-opacity="0.75" '
                          f'stroke="#4dff88" stroke-width="3"/>'
                          f'<path d="M{s * 0.3} {s * 0.52} L{s * 0.45} {s * 0.66} L{s * 0.72} {s * 0.36}" fill="none" '
                          f'stroke="#4dff88" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/></g>',
                    defs)


def room_background(w=800, h=600):
    defs = (linear("wall", [(0, "#1a0f38", 1), (1, "#07040f", 1)])
            + radial("glow", [(0, NEON_VIOLET, 0.35), (1, NEON_VIOLET, 0)])
            + linear("shelf", [(0, "#3a2a66", 1), (1, "#140c28", 1)]) + glow_filter("g", 3))
    shelves = "".join(f'<rect x="20" y="{y}" width="{w - 40}" height="8" rx="3" fill="url(#shelf)"/>'
                      f'<rect x="20" y="{y}" width="{w - 40}" height="2" fill="{NEON_PINK}" fill-opacity="0.6" '
                      f'filter="url(#g)"/>' for y in (212, 356, 500))
    beams = "".join(f'<polygon points="{x},0 {x - 60},{h} {x + 60},{h}" fill="#ffffff" fill-opacity="0.025"/>'
                    for x in (130, 400, 670))
    return document(w, h, f'<rect width="{w}" height="{h}" fill="url(#wall)"/>'
                          f'<ellipse cx="{w / 2}" cy="60" rx="{w * 0.55}" ry="200" fill="url(#glow)"/>'
                          + beams + shelves, defs)


def room_title(w=360, h=56):
    defs = glow_filter("g", 3, 2) + linear("t", [(0, "#ffffff", 1), (1, "#ffd6f6", 1)])
    common = f'x="{w / 2}" y="40" text-anchor="middle" font-size="34" {FONT_DISPLAY} letter-spacing="3"'
    return document(w, h, f'<text {common} fill="{NEON_PINK}" filter="url(#g)">TROPHY ROOM</text>'
                          f'<text {common} fill="url(#t)">TROPHY ROOM</text>', defs)


def caption_plate(w=560, h=40):
    defs = glow_filter("g", 2)
    return document(w, h, f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="{(h - 6) / 2}" fill="#0b0618" '
                          f'fill-opacity="0.8" stroke="{NEON_VIOLET}" stroke-width="2" filter="url(#g)"/>', defs)


def sweet_title(w=420, h=110):
    defs = (glow_filter("g", 5, 2) + linear("t", [(0, "#fff6c0", 1), (1, NEON_GOLD, 1)])
            + blur_filter("b", 2))
    common = f'x="{w / 2}" y="82" text-anchor="middle" font-size="76" {FONT_DISPLAY} letter-spacing="2"'
    return document(w, h, f'<text {common} fill="{NEON_PINK}" filter="url(#g)">SWEET!</text>'
                          f'<text {common} fill="url(#t)" stroke="#3a0a30" stroke-width="3" paint-order="stroke">'
                          f'SWEET!</text>', defs)


def win_backdrop(w=800, h=600):
    rays = []
    for i in range(16):
        a0 = math.radians(i * 22.5)
        a1 = math.radians(i * 22.5 + 11)
        r = 700
        rays.append(f'<polygon points="400,300 {400 + r * math.cos(a0):.0f},{300 + r * math.sin(a0):.0f} '
                    f'{400 + r * math.cos(a1):.0f},{300 + r * math.sin(a1):.0f}" fill="#ffffff" '
                    f'fill-opacity="0.05"/>')
    defs = radial("bg", [(0, "#3b1a6e", 1), (0.6, "#160a30", 1), (1, "#05030c", 1)])
    return document(w, h, f'<rect width="{w}" height="{h}" fill="url(#bg)"/>' + "".join(rays), defs)


def pedestal(w=220, h=60):
    defs = linear("p", [(0, "#3a2a66", 1), (1, "#120a24", 1)]) + glow_filter("g", 3)
    return document(w, h, f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2 - 6}" ry="{h / 2 - 8}" fill="url(#p)" '
                          f'stroke="{NEON_CYAN}" stroke-width="2.5" filter="url(#g)"/>', defs)


def build(renderer, res, out):
    gfx = out / "gfx" / "trophies"

    def put(file, name, svg_text, w, h):
        renderer.add(svg_text, gfx / f"{name}.png", w, h)
        res.image(file, name, name)

    icons = []
    for name, _task, kind, _levels, metal, _label in catalogue.trophies():
        put(UI, f"{name}_cup", cup(kind, metal), *TROPHY_SIZE)
        put(UI, f"{name}_shadow", cup(kind, metal, shadow=True), *TROPHY_SIZE)
        put(WIN, f"{name}_big", cup(kind, metal), *BIG_TROPHY_SIZE)
        icon = f"{name}_icon"
        renderer.add(cup_icon(kind, metal), gfx / f"{icon}.png", *ICON_SIZE)
        icons.append(icon)
    # One frame per trophy, in ordinal order: the panels' "icon" shows frame = ordinal.
    res.imagelist(UI, "trophy_icons", icons)
    res.spritetype(UI, "st_trophy_icons", "trophy_icons")
    put(UI, "trophy_panel_bg", panel_plate(*PANEL_SIZE, NEON_VIOLET), *PANEL_SIZE)
    put(UI, "trophy_panel_outline", outline(*PANEL_SIZE), *PANEL_SIZE)
    put(UI, "trophy_meter_base", meter_base(*METER_SIZE), *METER_SIZE)
    put(UI, "trophy_meter_fill", meter_fill(*METER_SIZE), *METER_SIZE)
    put(UI, "trophy_meter_star", meter_star(), 16, 16)
    put(UI, "trophy_stamp", stamp(), 44, 44)
    put(UI, "trophy_small_panel_bg", panel_plate(240, 56, NEON_CYAN), 240, 56)
    put(ROOM, "trophy_room_bg", room_background(), 800, 600)
    put(ROOM, "trophy_room_title", room_title(), 360, 56)
    put(ROOM, "trophy_room_caption_plate", caption_plate(), 560, 40)
    put(WIN, "trophy_win_title_sweet", sweet_title(), 420, 110)
    put(WIN, "trophy_win_backdrop", win_backdrop(), 800, 600)
    put(WIN, "trophy_win_pedestal", pedestal(), 220, 60)
