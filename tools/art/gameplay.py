"""Gameplay art: beat dots, the target ring, cursors, verdicts, symbol icons, particles."""
import math

from tools.art.symbols import CURSOR_WORD, SYMBOLS, pictogram
from tools.common.svgkit import (FLOOR_DEEP, FLOOR_HEX, FONT_DISPLAY, NEON_CYAN, NEON_GOLD, NEON_PINK, RAINBOW,
                                 blur_filter, document, glow_filter, linear, mix, radial, star_points)

GAME = "game_screen"
UI = "shared_ui"
ICON_FRAMES = 6


def beat_dot(colour, deep, size=40):
    c = size / 2
    defs = (
        radial("body", [(0, "#ffffff", 1), (0.35, colour, 1), (0.85, deep, 1), (1, deep, 1)], cx=0.42, cy=0.38,
               r=0.62)
        + radial("halo", [(0, colour, 0.7), (1, colour, 0)])
        + linear("shine", [(0, "#ffffff", 0.95), (1, "#ffffff", 0)])
    )
    body = (
        f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#halo)"/>'
        f'<circle cx="{c}" cy="{c}" r="{c * 0.7:.1f}" fill="url(#body)" stroke="#ffffff" stroke-opacity="0.8" '
        f'stroke-width="1.5"/>'
        f'<ellipse cx="{c - size * 0.06:.1f}" cy="{c - size * 0.16:.1f}" rx="{size * 0.2:.1f}" '
        f'ry="{size * 0.1:.1f}" fill="url(#shine)"/>'
    )
    return document(size, size, body, defs)


def rainbow_dot(size=40):
    c = size / 2
    stops = [(i / (len(RAINBOW) - 1), col, 1) for i, col in enumerate(RAINBOW)]
    defs = (
        linear("rb", stops, 0, 0, 1, 1)
        + radial("halo", [(0, "#ffffff", 0.6), (1, "#ff60e0", 0)])
        + radial("gloss", [(0, "#ffffff", 0.9), (0.5, "#ffffff", 0.15), (1, "#ffffff", 0)], cx=0.4, cy=0.35)
    )
    body = (
        f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#halo)"/>'
        f'<circle cx="{c}" cy="{c}" r="{c * 0.7:.1f}" fill="url(#rb)" stroke="#ffffff" stroke-width="1.5"/>'
        f'<circle cx="{c}" cy="{c}" r="{c * 0.7:.1f}" fill="url(#gloss)"/>'
    )
    return document(size, size, body, defs)


def super_dot(size=56):
    c = size / 2
    defs = (
        radial("halo", [(0, "#fff6b0", 0.95), (0.5, NEON_GOLD, 0.5), (1, NEON_PINK, 0)])
        + radial("core", [(0, "#ffffff", 1), (0.5, "#ffe98a", 1), (1, "#ff9d1e", 1)], cx=0.4, cy=0.35)
        + glow_filter("g", 2)
    )
    body = (
        f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#halo)"/>'
        f'<polygon points="{star_points(c, c, c * 0.92, c * 0.42, 8, -90)}" fill="#fff3a8" fill-opacity="0.75"/>'
        f'<circle cx="{c}" cy="{c}" r="{c * 0.5:.1f}" fill="url(#core)" stroke="#ffffff" stroke-width="2" '
        f'filter="url(#g)"/>'
        f'<text x="{c}" y="{c + 6}" text-anchor="middle" font-size="17" {FONT_DISPLAY} fill="#7a2a00">S</text>'
    )
    return document(size, size, body, defs)


def keyhole(kind, size=84):
    """The target ring under the mouse; kind is a symbol, 'plain' or 'invalid'."""
    c = size / 2
    ring = "#ffffff" if kind != "invalid" else "#9aa0b8"
    defs = glow_filter("g", 2.5) + radial("inner", [(0, "#ffffff", 0.0), (0.7, "#ffffff", 0.08), (1, "#ffffff", 0.3)])
    body = f'<circle cx="{c}" cy="{c}" r="{c - 8}" fill="url(#inner)"/>'
    if kind == "invalid":
        body += (
            f'<circle cx="{c}" cy="{c}" r="{c - 9}" fill="none" stroke="{ring}" stroke-width="4" '
            f'stroke-dasharray="9 7"/>'
            f'<path d="M{c - 16} {c + 16} L{c + 16} {c - 16}" stroke="{ring}" stroke-width="5" stroke-linecap="round"/>'
        )
        return document(size, size, body, defs)
    ticks = "".join(
        f'<path d="M{c + (c - 4) * math.cos(a):.1f} {c + (c - 4) * math.sin(a):.1f} '
        f'L{c + (c - 14) * math.cos(a):.1f} {c + (c - 14) * math.sin(a):.1f}" stroke="{ring}" stroke-width="4" '
        f'stroke-linecap="round"/>'
        for a in (0, math.pi / 2, math.pi, 3 * math.pi / 2)
    )
    body += f'<g filter="url(#g)"><circle cx="{c}" cy="{c}" r="{c - 9}" fill="none" stroke="{ring}" ' \
            f'stroke-width="4"/>{ticks}</g>'
    if kind == "plain":
        body += f'<circle cx="{c}" cy="{c}" r="5" fill="{ring}"/>'
    else:
        s = size * 0.44
        body += pictogram(kind, "#ffffff", "#3a3550", c - s / 2, c - s / 2, s)
    return document(size, size, body, defs)


def arrow_path(s):
    return (f"M{2 * s} {2 * s} L{2 * s} {24 * s} L{8 * s} {18.5 * s} L{12.5 * s} {28 * s} L{16.5 * s} {26 * s} "
            f"L{12 * s} {17 * s} L{20 * s} {17 * s} Z")


def cursor(kind, size=44):
    """In-game cursor: a neon arrow with the next beat's symbol in a badge; hot spot top left."""
    defs = glow_filter("g", 1.6) + linear("ar", [(0, "#ffffff", 1), (1, "#c9c2ff", 1)])
    body = (f'<path d="{arrow_path(1)}" fill="url(#ar)" stroke="{NEON_PINK}" stroke-width="2" '
            f'stroke-linejoin="round" filter="url(#g)"/>')
    if kind == "invalid":
        body += (f'<circle cx="30" cy="30" r="10" fill="#2a2438" stroke="#9aa0b8" stroke-width="2.5"/>'
                 f'<path d="M24 36 L36 24" stroke="#9aa0b8" stroke-width="3" stroke-linecap="round"/>')
    elif kind == "plain":
        body += f'<circle cx="31" cy="31" r="7" fill="{NEON_CYAN}" stroke="#ffffff" stroke-width="2" filter="url(#g)"/>'
    else:
        body += f'<circle cx="30" cy="30" r="13" fill="#1c1530" stroke="{NEON_CYAN}" stroke-width="2"/>'
        body += pictogram(kind, "#ffffff", "#1c1530", 19, 19, 22)
    return document(size, size, body, defs)


def menu_arrow(size=32):
    defs = glow_filter("g", 1.2) + linear("ar", [(0, "#ffffff", 1), (1, "#d8d0ff", 1)])
    body = (f'<path d="{arrow_path(1)}" fill="url(#ar)" stroke="{NEON_PINK}" stroke-width="2" '
            f'stroke-linejoin="round" filter="url(#g)"/>')
    return document(size, size, body, defs)


VERDICTS = {
    "perfect": ("PERFECT!", "#fff7b0", "#ffb400", NEON_PINK),
    "good": ("GOOD", "#d8fff0", "#35f0a0", NEON_CYAN),
    "poor": ("POOR", "#ffe2c0", "#ff8c2a", "#ff5a2a"),
    "miss": ("MISS", "#ffd0d6", "#ff3048", "#8a1020"),
}


def verdict(key, width=240, height=70):
    text, top, bottom, glow = VERDICTS[key]
    defs = (linear("t", [(0, top, 1), (1, bottom, 1)]) + blur_filter("b", 4))
    y = height * 0.72
    size = 40 if len(text) > 5 else 44
    common = f'x="{width / 2}" y="{y}" text-anchor="middle" font-size="{size}" {FONT_DISPLAY}'
    body = (
        f'<text {common} fill="{glow}" stroke="{glow}" stroke-width="6" filter="url(#b)">{text}</text>'
        f'<text {common} fill="url(#t)" stroke="#1a0b2a" stroke-width="3" paint-order="stroke">{text}</text>'
    )
    return document(width, height, body, defs)


def icon_frame(kind, frame, rainbow, size=32):
    """One frame of a symbol icon: a gentle bounce with a light sweep; rainbow icons cycle their hues."""
    phase = frame / ICON_FRAMES
    bounce = 1.0 + 0.08 * math.sin(2 * math.pi * phase)
    s = size * 0.86 * bounce
    off = (size - s) / 2
    sweep = -0.6 + 2.2 * phase
    defs = linear("sw", [(0, "#ffffff", 0), (0.5, "#ffffff", 0.85), (1, "#ffffff", 0)],
                  sweep - 0.25, 0, sweep + 0.25, 1)
    if rainbow:
        shift = frame * len(RAINBOW) / ICON_FRAMES
        stops = []
        for i in range(len(RAINBOW) + 1):
            col = RAINBOW[int(i + shift) % len(RAINBOW)]
            stops.append((i / len(RAINBOW), col, 1))
        defs += linear("fill", stops, 0, 0, 1, 1)
        fill, detail = "url(#fill)", "#2a1240"
    else:
        fill, detail = "#ffffff", "#4a4a5a"
    defs += glow_filter("g", 1.0)
    body = (f'<g filter="url(#g)">{pictogram(kind, fill, detail, off, off, s)}</g>'
            f'<g opacity="0.55" style="mix-blend-mode:screen">{pictogram(kind, "url(#sw)", "none", off, off, s)}</g>')
    return document(size, size, body, defs)


def particle(kind, size):
    c = size / 2
    defs = radial("soft", [(0, "#ffffff", 1), (0.4, "#ffffff", 0.7), (1, "#ffffff", 0)])
    if kind == "dot":
        body = f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#soft)"/>'
    elif kind == "sparkle":
        body = (f'<circle cx="{c}" cy="{c}" r="{c * 0.5}" fill="url(#soft)"/>'
                f'<polygon points="{star_points(c, c, c, c * 0.14, 4, -90)}" fill="#ffffff"/>'
                f'<polygon points="{star_points(c, c, c * 0.6, c * 0.1, 4, -45)}" fill="#ffffff" fill-opacity="0.7"/>')
    else:
        body = (f'<circle cx="{c}" cy="{c}" r="{c * 0.7}" fill="url(#soft)"/>'
                f'<polygon points="{star_points(c, c, c * 0.95, c * 0.38, 5, -90)}" fill="#ffffff"/>')
    return document(size, size, body, defs)


def tri_test(size=64):
    """A light ray texture: white along its length, soft across it (the strip colours fade it out)."""
    defs = linear("across", [(0, "#ffffff", 0), (0.3, "#ffffff", 0.55), (0.5, "#ffffff", 1), (0.7, "#ffffff", 0.55),
                             (1, "#ffffff", 0)], 0, 0, 1, 0)
    return document(size, size, f'<rect width="{size}" height="{size}" fill="url(#across)"/>', defs)


def beatline_section(width=96, height=256):
    """The lane the dots travel down: a glowing track with beat ticks, transparent at the far end."""
    defs = (linear("lane", [(0, "#7a4dff", 0), (0.5, "#7a4dff", 0.35), (1, "#ff4fd8", 0.65)])
            + linear("edge", [(0, "#ffffff", 0), (1, "#ffffff", 0.95)])
            + linear("fade", [(0, "#000000", 0), (0.15, "#ffffff", 1), (1, "#ffffff", 1)]))
    ticks = "".join(f'<rect x="18" y="{y}" width="{width - 36}" height="3" rx="1.5" fill="#ffffff" '
                    f'fill-opacity="{0.15 + 0.5 * y / height:.2f}"/>' for y in range(16, height, 32))
    body = (f'<rect x="8" y="0" width="{width - 16}" height="{height}" rx="6" fill="url(#lane)"/>'
            f'<rect x="8" y="0" width="4" height="{height}" fill="url(#edge)"/>'
            f'<rect x="{width - 12}" y="0" width="4" height="{height}" fill="url(#edge)"/>{ticks}')
    return document(width, height, body, defs)


def editor_mark(kind):
    if kind == "edit_rect":
        return document(44, 44, '<rect x="3" y="3" width="38" height="38" rx="6" fill="none" stroke="#ffffff" '
                                'stroke-width="3" stroke-dasharray="6 4"/>')
    if kind == "qmark":
        return document(28, 28, f'<circle cx="14" cy="14" r="12" fill="#241a3a" stroke="{NEON_GOLD}" '
                                f'stroke-width="2.5"/><text x="14" y="20.5" text-anchor="middle" font-size="17" '
                                f'{FONT_DISPLAY} fill="{NEON_GOLD}">?</text>')
    return document(28, 46, '<path d="M14 3 a7 7 0 1 1 -0.01 0 M7 17 L21 17 L23 30 L18 30 L18 44 L10 44 L10 30 '
                            'L5 30 Z" fill="none" stroke="#ffffff" stroke-width="2" stroke-dasharray="3 2"/>')


def build(renderer, res, out):
    gfx = out / "gfx" / "game"

    def put(name, svg_text, w, h, file=GAME):
        renderer.add(svg_text, gfx / f"{name}.png", w, h)
        res.image(file, name, name)

    for i in range(4):
        put(f"beat_{i}", beat_dot(mix(FLOOR_HEX[i], "#ffffff", 0.15), FLOOR_DEEP[i]), 40, 40)
    put("beat_4", rainbow_dot(), 40, 40)
    put("beat_super", super_dot(), 56, 56)
    put("beatline_section", beatline_section(), 96, 256)
    for key in VERDICTS:
        put(f"beat_score_{key}", verdict(key), 240, 70)
    put("invalid_target_keyhole", keyhole("invalid"), 84, 84)
    put("target_keyhole", keyhole("plain"), 84, 84)
    for kind in SYMBOLS:
        put(f"{kind}_keyhole", keyhole(kind), 84, 84)
    put("cursor_invalid", cursor("invalid"), 44, 44)
    for kind, word in CURSOR_WORD.items():
        put(f"cursor_{word}", cursor(kind), 44, 44)
    put("CursorArrow", menu_arrow(), 32, 32, UI)
    put("particle_star", particle("star", 24), 24, 24)
    put("particle_ministar", particle("star", 12), 12, 12)
    put("particle_dot", particle("dot", 12), 12, 12)
    put("particle_sparkle", particle("sparkle", 20), 20, 20)
    put("tri_test", tri_test(), 64, 64)
    for mark in ("edit_rect", "qmark", "dancer_outline"):
        size = {"edit_rect": (44, 44), "qmark": (28, 28), "dancer_outline": (28, 46)}[mark]
        put(mark, editor_mark(mark), *size)
    for kind in SYMBOLS:
        for rainbow in (False, True):
            list_name = f"set_{kind}" + ("_rainbow" if rainbow else "")
            frames = []
            for f in range(ICON_FRAMES):
                fname = f"{list_name}_{f}"
                renderer.add(icon_frame(kind, f, rainbow), gfx / "icons" / f"{fname}.png", 32, 32)
                frames.append(fname)
            res.imagelist(GAME, list_name, frames)
