"""Board art: the four dance floors with their overlays, the hub, crowd lights and the HUD."""
import math

from tools.art import board_geometry as geo
from tools.common.svgkit import (FLOOR_DEEP, FLOOR_HEX, FLOOR_NAMES, FONT_BOLD, FONT_DISPLAY, NEON_CYAN, NEON_GOLD,
                                 NEON_PINK, NEON_VIOLET, blur_filter, document, glow_filter, linear, mix, radial,
                                 star_points)

BOARD = "game_board_rsc"
RINGS = [geo.HUB + 0.015, 0.34, 0.5, 0.66, 0.82, 0.985]
STAGE_TITLES = ["NEW YORK", "LOS ANGELES", "LOS ANGELES", "MIAMI", "MIAMI", "LONDON", "LONDON"]


def _hub_light(box):
    cx, cy = geo.CENTER[0] - box[0], geo.CENTER[1] - box[1]
    return cx, cy


def floor_tiles(i, box, lit):
    off = (box[0], box[1])
    tiles = []
    for ring in range(len(RINGS) - 1):
        count = 3 + ring
        for k in range(count):
            level = (ring * 5 + k * 3 + i * 2 + (ring * k) % 3) % 4 if lit else 0
            base = FLOOR_HEX[i]
            fill = [mix(FLOOR_DEEP[i], "#05030c", 0.35), mix(FLOOR_DEEP[i], base, 0.35), mix(base, FLOOR_DEEP[i], 0.2),
                    mix(base, "#ffffff", 0.35)][level] if lit else mix(FLOOR_DEEP[i], "#1a1824", 0.75)
            d = geo.tile_path(i, RINGS[ring], RINGS[ring + 1], k / count, (k + 1) / count, off)
            tiles.append(f'<path d="{d}" fill="{fill}" stroke="#07040f" stroke-width="2.2" stroke-linejoin="round"/>')
            if lit and level == 3:
                tiles.append(f'<path d="{d}" fill="url(#tileglow)" />')
    return "".join(tiles)


def floor_image(i, kind):
    box = geo.floor_box(i)
    off = (box[0], box[1])
    shape = geo.quadrant_path(i, offset=off)
    cx, cy = _hub_light(box)
    colour = FLOOR_HEX[i]
    defs = (f'<clipPath id="q"><path d="{shape}"/></clipPath>' + glow_filter("g", 3) + blur_filter("b", 5)
            + f'<radialGradient id="shade" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" r="{geo.RX}" '
              f'gradientTransform="translate({cx} {cy}) scale(1 {geo.RY / geo.RX:.4f}) translate({-cx} {-cy})">'
              f'<stop offset="0" stop-color="#ffffff" stop-opacity="0.28"/>'
              f'<stop offset="0.45" stop-color="#ffffff" stop-opacity="0.0"/>'
              f'<stop offset="1" stop-color="#000000" stop-opacity="0.45"/></radialGradient>'
            + radial("tileglow", [(0, "#ffffff", 0.55), (1, "#ffffff", 0)])
            + linear("sheen", [(0, "#ffffff", 0.18), (0.5, "#ffffff", 0.0), (1, "#ffffff", 0.06)], 0, 0, 1, 1))
    rim = f'<path d="{shape}" fill="none" stroke="{mix(colour, "#ffffff", 0.3)}" stroke-width="3.5"/>'
    if kind == "bkg":
        sockets = "".join(f'<circle cx="{x - off[0]:.1f}" cy="{y - off[1]:.1f}" r="5.5" fill="#0a0712" '
                          f'stroke="#5d5a70" stroke-width="1.5"/>' for x, y in geo.meter_points(i))
        body = (f'<path d="{shape}" fill="{FLOOR_DEEP[i]}"/>'
                f'<g clip-path="url(#q)">{floor_tiles(i, box, True)}'
                f'<path d="{shape}" fill="url(#shade)"/><path d="{shape}" fill="url(#sheen)"/></g>'
                f'<g filter="url(#g)">{rim}</g>{sockets}')
    elif kind == "empty":
        body = (f'<path d="{shape}" fill="#100e18"/><g clip-path="url(#q)">{floor_tiles(i, box, False)}'
                f'<path d="{shape}" fill="url(#shade)"/></g>'
                f'<path d="{shape}" fill="none" stroke="#4a4658" stroke-width="3"/>'
                f'<text x="{box[2] / 2}" y="{box[3] / 2 + 8}" text-anchor="middle" font-size="26" {FONT_DISPLAY} '
                f'fill="#3c3448" stroke="#6a5a78" stroke-width="1.2" transform="rotate(-8 {box[2] / 2} '
                f'{box[3] / 2})">CLOSED</text>')
    elif kind == "hilite":
        light = mix(colour, "#ffffff", 0.55)
        body = (f'<g clip-path="url(#q)"><path d="{shape}" fill="{light}" fill-opacity="0.22"/>'
                f'<path d="{shape}" fill="none" stroke="{light}" stroke-width="18" stroke-opacity="0.55" '
                f'filter="url(#b)"/></g>'
                f'<path d="{shape}" fill="none" stroke="{light}" stroke-width="8" stroke-opacity="0.8" filter="url(#b)"/>'
                f'<path d="{shape}" fill="none" stroke="#ffffff" stroke-width="2.5"/>')
    else:  # pressed: a flash from the hub outwards
        body = (f'<radialGradient id="flash" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" r="{geo.RX}" '
                f'gradientTransform="translate({cx} {cy}) scale(1 {geo.RY / geo.RX:.4f}) translate({-cx} {-cy})">'
                f'<stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/>'
                f'<stop offset="1" stop-color="{colour}" stop-opacity="0.25"/></radialGradient>'
                f'<path d="{shape}" fill="url(#flash)"/>')
    return document(box[2], box[3], body, defs), box


def hub_image():
    w = int(2 * geo.HUB * geo.RX) + 24
    h = int(2 * geo.HUB * geo.RY) + 24
    cx, cy = w / 2, h / 2
    rx, ry = geo.HUB * geo.RX, geo.HUB * geo.RY
    defs = (radial("disc", [(0, "#3b2f5c", 1), (0.7, "#1a1230", 1), (1, "#0b0818", 1)])
            + glow_filter("g", 2.5) + linear("gl", [(0, "#ffffff", 0.35), (1, "#ffffff", 0)]))
    grooves = "".join(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx * f:.1f}" ry="{ry * f:.1f}" fill="none" '
                      f'stroke="#ffffff" stroke-opacity="0.07" stroke-width="1"/>' for f in (0.45, 0.6, 0.75, 0.88))
    body = (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#disc)"/>{grooves}'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx - 1}" ry="{ry - 1}" fill="none" stroke="{NEON_CYAN}" '
            f'stroke-width="2.5" filter="url(#g)"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx * 0.3:.1f}" ry="{ry * 0.3:.1f}" fill="{NEON_PINK}" '
            f'filter="url(#g)"/>'
            f'<ellipse cx="{cx}" cy="{cy - ry * 0.35:.1f}" rx="{rx * 0.7:.1f}" ry="{ry * 0.35:.1f}" fill="url(#gl)"/>')
    return document(w, h, body, defs), w, h


def meter_light(i):
    c = FLOOR_HEX[i]
    defs = radial("l", [(0, "#ffffff", 1), (0.35, mix(c, "#ffffff", 0.4), 1), (0.6, c, 0.8), (1, c, 0)])
    return document(18, 18, f'<circle cx="9" cy="9" r="9" fill="url(#l)"/>', defs)


def warning_frame(f, frames):
    pulse = 0.5 + 0.5 * math.cos(2 * math.pi * f / frames)
    w, h = 118, 46
    defs = blur_filter("b", 3 + 3 * pulse) + linear("t", [(0, "#ffe36b", 1), (1, "#ff6a00", 1)])
    glow = f'<rect x="8" y="6" width="{w - 16}" height="{h - 12}" rx="10" fill="#ff2a2a" ' \
           f'fill-opacity="{0.35 + 0.5 * pulse:.2f}" filter="url(#b)"/>'
    body = (glow + f'<rect x="10" y="8" width="{w - 20}" height="{h - 16}" rx="8" fill="#2a0508" '
                   f'stroke="#ff4040" stroke-width="2.5"/>'
            f'<path d="M26 31 L34 15 L42 31 Z" fill="url(#t)" stroke="#2a0508" stroke-width="1"/>'
            f'<rect x="33" y="20" width="2" height="6" fill="#2a0508"/><rect x="33" y="27.5" width="2" height="2" '
            f'fill="#2a0508"/>'
            f'<text x="78" y="29" text-anchor="middle" font-size="14" {FONT_BOLD} fill="url(#t)">EMPTY!</text>')
    return document(w, h, body, defs)


def panel(w, h, accent, body="", rx=12):
    defs = (linear("p", [(0, "#2a2046", 0.92), (1, "#120c24", 0.92)]) + glow_filter("g", 2.2)
            + linear("gl", [(0, "#ffffff", 0.18), (1, "#ffffff", 0)]))
    frame = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="{rx}" fill="url(#p)"/>'
             f'<rect x="6" y="6" width="{w - 12}" height="{(h - 12) / 2:.1f}" rx="{rx - 2}" fill="url(#gl)"/>'
             f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="{rx}" fill="none" stroke="{accent}" '
             f'stroke-width="2.5" filter="url(#g)"/>')
    return document(w, h, frame + body, defs)


def title_frame(stage):
    city = STAGE_TITLES[stage - 1]
    defs = radial("badge", [(0, "#ff7fe4", 1), (1, "#a0168a", 1)])
    body = (f'<circle cx="26" cy="23" r="14" fill="url(#badge)" stroke="#ffffff" stroke-width="1.5"/>'
            f'<text x="26" y="30" text-anchor="middle" font-size="19" {FONT_DISPLAY} fill="#ffffff">{stage}</text>'
            f'<text x="48" y="30" font-size="20" {FONT_DISPLAY} fill="#ffffff" stroke="{NEON_PINK}" '
            f'stroke-width="0.6">{city}</text>')
    return panel(230, 46, NEON_PINK, body).replace("<defs>", "<defs>" + defs, 1)


def health_base():
    body = (f'<text x="292" y="20" text-anchor="end" font-size="9" {FONT_BOLD} fill="{NEON_CYAN}" '
            f'letter-spacing="1">CROWD</text>'
            f'<rect x="50" y="22" width="240" height="16" rx="8" fill="#07040f" stroke="#4b3f6a" stroke-width="1.5"/>')
    return panel(300, 46, NEON_VIOLET, body)


def health_fill():
    defs = linear("f", [(0, "#ffffff", 1), (0.45, "#f0f0f0", 1), (0.55, "#c8c8c8", 1), (1, "#e0e0e0", 1)])
    body = (f'<rect x="0" y="0" width="236" height="12" rx="6" fill="url(#f)"/>'
            + "".join(f'<rect x="{x}" y="1" width="2" height="10" fill="#000000" fill-opacity="0.18"/>'
                      for x in range(20, 236, 20)))
    return document(236, 12, body, defs)


def health_warning():
    defs = blur_filter("b", 4)
    body = (f'<rect x="6" y="6" width="288" height="34" rx="12" fill="none" stroke="#ff2030" stroke-width="6" '
            f'filter="url(#b)"/><rect x="5" y="5" width="290" height="36" rx="12" fill="none" stroke="#ff5060" '
            f'stroke-width="2.5"/>')
    return document(300, 46, body, defs)


GRADES = [("F", "#b0a8c0", "#5a5068"), ("D", "#ffb070", "#c0501a"), ("C", "#fff07a", "#d09a10"),
          ("B", "#8ff6ff", "#1a8ad0"), ("A", "#ffd0ff", "#e02ad0")]


def grade_badge(g):
    letter, light, dark = GRADES[g]
    defs = (radial("disc", [(0, "#3a2c5c", 1), (1, "#120a22", 1)]) + linear("t", [(0, light, 1), (1, dark, 1)])
            + glow_filter("g", 2))
    body = (f'<circle cx="26" cy="26" r="22" fill="url(#disc)" stroke="{light}" stroke-width="3" filter="url(#g)"/>'
            f'<text x="26" y="37" text-anchor="middle" font-size="31" {FONT_DISPLAY} fill="url(#t)" stroke="#0b0618" '
            f'stroke-width="1.5" paint-order="stroke">{letter}</text>')
    return document(52, 52, body, defs)


def score_plate():
    body = (f'<text x="16" y="22" font-size="10" {FONT_BOLD} fill="{NEON_GOLD}" letter-spacing="1.5">SCORE</text>'
            f'<polygon points="{star_points(26, 36, 7, 3)}" fill="{NEON_GOLD}"/>')
    return panel(190, 52, NEON_GOLD, body)


def pause_button(state):
    accent = [NEON_CYAN, "#ffffff", NEON_PINK, "#5a5670"][state]
    fill = ["#1c1432", "#2e2250", "#4a1a48", "#18141f"][state]
    defs = glow_filter("g", 1.8)
    body = (f'<circle cx="19" cy="19" r="15" fill="{fill}" stroke="{accent}" stroke-width="2.5" filter="url(#g)"/>'
            f'<rect x="13" y="11" width="4.5" height="16" rx="1.5" fill="{accent}"/>'
            f'<rect x="20.5" y="11" width="4.5" height="16" rx="1.5" fill="{accent}"/>')
    return document(38, 38, body, defs)


def combo_pulse(colour):
    defs = radial("r", [(0, colour, 0), (0.55, colour, 0.0), (0.72, colour, 0.85), (0.85, colour, 0.3), (1, colour, 0)])
    return document(150, 90, f'<ellipse cx="75" cy="45" rx="75" ry="45" fill="url(#r)"/>', defs)


def combo_rise(kind):
    defs = glow_filter("g", 1.5)
    if kind == 1:
        body = (f'<g fill="{NEON_PINK}" filter="url(#g)"><ellipse cx="12" cy="30" rx="6" ry="4.5"/>'
                f'<rect x="16" y="8" width="2.5" height="22"/><path d="M18.5 8 C26 10 28 16 26 20 C25 15 22 14 18.5 14 Z"/>'
                f'<ellipse cx="30" cy="24" rx="4" ry="3"/><rect x="32.5" y="8" width="2" height="16"/></g>')
    else:
        body = (f'<g fill="{NEON_CYAN}" filter="url(#g)"><polygon points="{star_points(12, 24, 9, 2.5, 4)}"/>'
                f'<polygon points="{star_points(30, 12, 7, 2, 4)}"/><polygon points="{star_points(28, 32, 5, 1.5, 4)}"/>'
                f'</g>')
    return document(40, 40, body, defs)


def in_a_row():
    defs = linear("t", [(0, "#ffffff", 1), (1, "#ffb3f0", 1)]) + blur_filter("b", 2.5)
    common = f'x="80" y="22" text-anchor="middle" font-size="17" {FONT_DISPLAY} letter-spacing="1"'
    body = (f'<text {common} fill="{NEON_PINK}" stroke="{NEON_PINK}" stroke-width="3" filter="url(#b)">IN A ROW!</text>'
            f'<text {common} fill="url(#t)">IN A ROW!</text>')
    return document(160, 30, body, defs)


def set_plate(i):
    c = FLOOR_HEX[i]
    defs = linear("p", [(0, mix(FLOOR_DEEP[i], "#000000", 0.3), 0.85), (1, "#0a0714", 0.85)]) + glow_filter("g", 1.5)
    body = (f'<rect x="28" y="14" width="62" height="32" rx="10" fill="url(#p)" stroke="{c}" stroke-width="1.8" '
            f'filter="url(#g)"/>'
            f'<path d="M64 27 L70 35 M70 27 L64 35" stroke="#ffffff" stroke-width="2.2" stroke-linecap="round"/>')
    return document(92, 50, body, defs)


def goal_stamp():
    defs = glow_filter("g", 1.5)
    body = (f'<circle cx="17" cy="17" r="14" fill="none" stroke="#4dff88" stroke-width="3" filter="url(#g)"/>'
            f'<path d="M10 17 L15 23 L25 11" fill="none" stroke="#4dff88" stroke-width="4" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')
    return document(34, 34, body, defs)


def goal_icon(task):
    """Trophy-task icons: a round badge with a glyph telling what the task asks for."""
    glyphs = {
        "combo": f'<text x="17" y="22" text-anchor="middle" font-size="12" {FONT_DISPLAY} fill="#ffffff">x25</text>',
        "grade": f'<text x="17" y="24" text-anchor="middle" font-size="17" {FONT_DISPLAY} fill="#ffffff">B</text>',
        "grade_a": f'<text x="17" y="24" text-anchor="middle" font-size="17" {FONT_DISPLAY} fill="#ffffff">A</text>',
        "sets": f'<polygon points="{star_points(17, 18, 10, 4)}" fill="#ffffff"/>',
        "set_types": '<g fill="#ffffff"><circle cx="11" cy="14" r="4"/><rect x="19" y="10" width="8" height="8"/>'
                     '<polygon points="17,19 21,27 13,27"/></g>',
        "combo_50": f'<text x="17" y="22" text-anchor="middle" font-size="12" {FONT_DISPLAY} fill="#ffffff">x50</text>',
        "sets_3": f'<polygon points="{star_points(17, 18, 10, 4)}" fill="{NEON_CYAN}"/>'
                  f'<text x="17" y="22" text-anchor="middle" font-size="9" {FONT_DISPLAY} fill="#1a1030">3</text>',
        "sets_all": '<g fill="#ffffff"><rect x="8" y="9" width="7" height="7"/><rect x="19" y="9" width="7" height="7"/>'
                    '<rect x="8" y="19" width="7" height="7"/><rect x="19" y="19" width="7" height="7"/></g>',
        "keyboard": '<rect x="7" y="12" width="20" height="10" rx="2" fill="#ffffff"/>'
                    '<g fill="#1a1030"><rect x="9" y="14" width="2.5" height="6"/><rect x="13" y="14" width="2.5" '
                    'height="6"/><rect x="17" y="14" width="2.5" height="6"/><rect x="21" y="14" width="2.5" '
                    'height="6"/></g>',
    }
    defs = radial("d", [(0, "#4a3a78", 1), (1, "#1a1030", 1)])
    body = (f'<circle cx="17" cy="17" r="15" fill="url(#d)" stroke="{NEON_GOLD}" stroke-width="2"/>'
            + glyphs[task])
    return document(34, 34, body, defs)


def popup_number(n):
    defs = linear("t", [(0, "#ffffff", 1), (1, "#d8d8d8", 1)]) + blur_filter("b", 3)
    text = f"{n} SETS!"
    common = f'x="100" y="36" text-anchor="middle" font-size="32" {FONT_DISPLAY}'
    body = (f'<text {common} fill="#ffffff" stroke="#ffffff" stroke-width="5" fill-opacity="0.5" stroke-opacity="0.5" '
            f'filter="url(#b)">{text}</text><text {common} fill="url(#t)" stroke="#201830" stroke-width="2.5" '
            f'paint-order="stroke">{text}</text>')
    return document(200, 48, body, defs)


def build(renderer, res, out):
    gfx = out / "gfx" / "board"

    def put(name, svg_text, w, h):
        renderer.add(svg_text, gfx / f"{name}.png", w, h)
        res.image(BOARD, name, name)

    for i, colour in enumerate(FLOOR_NAMES):
        for kind in ("bkg", "empty", "hilite", "pressed"):
            svg_text, box = floor_image(i, kind)
            put(f"floor_{colour}_{kind}", svg_text, box[2], box[3])
        put(f"meter_light_{colour}", meter_light(i), 18, 18)
        put(f"set_plate_{colour}", set_plate(i), 92, 50)
    svg_text, w, h = hub_image()
    put("floor_hub", svg_text, w, h)
    frames = []
    for f in range(6):
        renderer.add(warning_frame(f, 6), gfx / f"floor_warning_{f}.png", 118, 46)
        frames.append(f"floor_warning_{f}")
    res.imagelist(BOARD, "floor_warning_frames", frames)
    res.spritetype(BOARD, "st_floor_warning", "floor_warning_frames",
                   [[("name", "warning"), ("duration", "0.75"), ("frameList", "0-5")]])
    frames = []
    for stage in range(1, 8):
        renderer.add(title_frame(stage), gfx / f"hud_title_{stage}.png", 230, 46)
        frames.append(f"hud_title_{stage}")
    res.imagelist(BOARD, "hud_title_frames", frames)
    res.spritetype(BOARD, "st_hud_title", "hud_title_frames")
    put("hud_health_base", health_base(), 300, 46)
    put("hud_health_fill", health_fill(), 236, 12)
    put("hud_health_warning", health_warning(), 300, 46)
    frames = []
    for g in range(5):
        renderer.add(grade_badge(g), gfx / f"hud_grade_{g}.png", 52, 52)
        frames.append(f"hud_grade_{g}")
    res.imagelist(BOARD, "hud_grade_frames", frames)
    res.spritetype(BOARD, "st_hud_grade", "hud_grade_frames")
    put("hud_score_plate", score_plate(), 190, 52)
    put("hud_time_plate", panel(104, 30, NEON_CYAN, "", rx=9), 104, 30)
    frames = []
    for s in range(4):
        renderer.add(pause_button(s), gfx / f"btn_pause_{s}.png", 38, 38)
        frames.append(f"btn_pause_{s}")
    res.imagelist(BOARD, "btn_pause", frames)
    put("combo_pulse_pink", combo_pulse(NEON_PINK), 150, 90)
    put("combo_pulse_cyan", combo_pulse(NEON_CYAN), 150, 90)
    put("combo_rise_notes", combo_rise(1), 40, 40)
    put("combo_rise_stars", combo_rise(2), 40, 40)
    put("combo_in_a_row", in_a_row(), 160, 30)
    put("goal_stamp", goal_stamp(), 34, 34)
    for task in ("combo", "combo_50", "grade", "grade_a", "sets", "set_types", "sets_3", "sets_all", "keyboard"):
        put(f"goal_icon_{task}", goal_icon(task), 34, 34)
    for n in range(2, 6):
        put(f"popup_sets_{n}", popup_number(n), 200, 48)
