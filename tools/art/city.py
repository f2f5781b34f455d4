"""The New York club background behind the board, and its three light layers.

The light layers are drawn in white and greys: the game sets them to black and lets coloured
moving lights paint them as the crowd's health rises.
"""
import random

from tools.common.svgkit import FONT_DISPLAY, blur_filter, document, glow_filter, linear, mix, radial, star_points

CITY = "city_1"


def skyline(rng, base_y, count, colour, win_colours, min_h, max_h, spire_at=None):
    parts, x = [], -10
    while x < 810:
        w = rng.randint(34, 76)
        h = rng.randint(min_h, max_h)
        top = base_y - h
        parts.append(f'<rect x="{x}" y="{top}" width="{w}" height="{h + 300}" fill="{colour}"/>')
        kind = rng.random()
        if kind < 0.2:
            parts.append(f'<polygon points="{x + 4},{top} {x + w / 2},{top - 22} {x + w - 4},{top}" fill="{colour}"/>')
        elif kind < 0.35:
            parts.append(f'<rect x="{x + w * 0.3:.0f}" y="{top - 14}" width="{w * 0.4:.0f}" height="14" '
                         f'fill="{colour}"/><rect x="{x + w * 0.45:.0f}" y="{top - 30}" width="3" height="16" '
                         f'fill="{colour}"/>')
        elif kind < 0.45:  # a water tank on legs
            parts.append(f'<rect x="{x + 8}" y="{top - 18}" width="14" height="12" rx="2" fill="{colour}"/>'
                         f'<polygon points="{x + 7},{top - 18} {x + 15},{top - 26} {x + 23},{top - 18}" '
                         f'fill="{colour}"/><rect x="{x + 9}" y="{top - 6}" width="2" height="6" fill="{colour}"/>'
                         f'<rect x="{x + 19}" y="{top - 6}" width="2" height="6" fill="{colour}"/>')
        for wy in range(top + 8, base_y + 200, 11):
            for wx in range(x + 5, x + w - 6, 8):
                if rng.random() < 0.22:
                    c = rng.choice(win_colours)
                    parts.append(f'<rect x="{wx}" y="{wy}" width="4" height="6" fill="{c}" '
                                 f'fill-opacity="{rng.uniform(0.45, 0.95):.2f}"/>')
        x += w + rng.randint(-6, 4)
    if spire_at is not None:
        sx, sy = spire_at
        parts.append(
            f'<polygon points="{sx - 26},{base_y} {sx - 26},{sy + 120} {sx - 18},{sy + 110} {sx - 18},{sy + 70} '
            f'{sx - 10},{sy + 60} {sx - 10},{sy + 30} {sx - 3},{sy + 22} {sx},{sy} {sx + 3},{sy + 22} '
            f'{sx + 10},{sy + 30} {sx + 10},{sy + 60} {sx + 18},{sy + 70} {sx + 18},{sy + 110} {sx + 26},{sy + 120} '
            f'{sx + 26},{base_y}" fill="{colour}"/>'
            + "".join(f'<rect x="{sx - 8 + (k % 3) * 6}" y="{sy + 40 + (k // 3) * 12}" width="3" height="6" '
                      f'fill="#ffe7a0" fill-opacity="0.8"/>' for k in range(18) if (k * 7) % 5 != 0))
    return "".join(parts)


def background():
    rng = random.Random(1977)
    defs = (linear("sky", [(0, "#05030f", 1), (0.45, "#150a35", 1), (0.62, "#3a1250", 1), (0.75, "#1a0a2c", 1)])
            + radial("moon", [(0, "#fff6e0", 1), (0.25, "#ffe9c8", 0.9), (0.3, "#b8a0ff", 0.25), (1, "#6040c0", 0)])
            + radial("haze", [(0, "#ff3fd2", 0.35), (1, "#ff3fd2", 0)])
            + linear("floor", [(0, "#140c26", 1), (1, "#05030b", 1)])
            + linear("refl", [(0, "#8b45ff", 0.35), (1, "#8b45ff", 0)])
            + blur_filter("b", 6) + glow_filter("g", 2))
    stars = "".join(f'<circle cx="{rng.uniform(0, 800):.1f}" cy="{rng.uniform(0, 200):.1f}" '
                    f'r="{rng.choice([0.6, 0.8, 1.1, 1.4])}" fill="#ffffff" fill-opacity="{rng.uniform(0.3, 0.9):.2f}"/>'
                    for _ in range(120))
    far = skyline(rng, 300, 0, "#1d1440", ["#6a5aa0", "#8a78c8"], 60, 170, spire_at=(612, 70))
    near = skyline(rng, 330, 0, "#0e0a22", ["#ffd36a", "#7fe8ff", "#ff9adf"], 40, 130)
    truss = "".join(f'<path d="M{x} 4 L{x + 10} 16 L{x + 20} 4" fill="none" stroke="#3a3350" stroke-width="2"/>'
                    for x in range(0, 800, 20))
    speakers = ""
    for sx in (6, 724):
        speakers += (f'<rect x="{sx}" y="330" width="70" height="130" rx="6" fill="#0d0a18" stroke="#2c2540" '
                     f'stroke-width="2"/>'
                     f'<circle cx="{sx + 35}" cy="370" r="24" fill="#08060f" stroke="#3c3454" stroke-width="3"/>'
                     f'<circle cx="{sx + 35}" cy="370" r="9" fill="#1c1630"/>'
                     f'<circle cx="{sx + 35}" cy="430" r="15" fill="#08060f" stroke="#3c3454" stroke-width="3"/>')
    body = (
        f'<rect width="800" height="600" fill="url(#sky)"/>{stars}'
        f'<circle cx="150" cy="92" r="70" fill="url(#moon)"/>'
        f'<ellipse cx="400" cy="300" rx="420" ry="90" fill="url(#haze)"/>'
        f'{far}{near}'
        f'<rect x="0" y="316" width="800" height="284" fill="url(#floor)"/>'
        f'<rect x="0" y="316" width="800" height="3" fill="#ff3fd2" fill-opacity="0.5" filter="url(#b)"/>'
        f'<ellipse cx="400" cy="395" rx="350" ry="205" fill="url(#refl)" filter="url(#b)"/>'
        f'<ellipse cx="400" cy="392" rx="318" ry="188" fill="none" stroke="#2ee8ff" stroke-opacity="0.35" '
        f'stroke-width="3" filter="url(#g)"/>'
        f'{speakers}'
        f'<rect x="0" y="0" width="800" height="20" fill="#0a0714"/>{truss}'
        f'<rect x="0" y="18" width="800" height="3" fill="#3a3350"/>'
    )
    return document(800, 600, body, defs)


def neon_sign(kind):
    """Unlit neon sign: white tubes that take the colour of the lights on them."""
    defs = glow_filter("g", 2.2)
    if kind == "club":
        w, h = 150, 56
        body = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="10" fill="none" stroke="#ffffff" '
                f'stroke-width="3" filter="url(#g)"/><text x="{w / 2}" y="39" text-anchor="middle" font-size="30" '
                f'{FONT_DISPLAY} fill="none" stroke="#ffffff" stroke-width="2.5" filter="url(#g)">CLUB</text>')
    elif kind == "star":
        w, h = 70, 70
        body = (f'<polygon points="{star_points(35, 37, 30, 13)}" fill="none" stroke="#ffffff" stroke-width="3.5" '
                f'stroke-linejoin="round" filter="url(#g)"/>')
    elif kind == "glass":
        w, h = 60, 76
        body = ('<path d="M8 10 L52 10 L30 38 Z M30 38 L30 64 M16 66 L44 66 M40 4 L30 22" fill="none" '
                'stroke="#ffffff" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round" filter="url(#g)"/>'
                '<circle cx="43" cy="15" r="5" fill="none" stroke="#ffffff" stroke-width="3" filter="url(#g)"/>')
    else:  # "open" sign with an arrow
        w, h = 120, 50
        body = (f'<text x="44" y="33" text-anchor="middle" font-size="22" {FONT_DISPLAY} fill="none" '
                f'stroke="#ffffff" stroke-width="2.2" filter="url(#g)">OPEN</text>'
                f'<path d="M84 25 L112 25 M100 14 L112 25 L100 36" fill="none" stroke="#ffffff" stroke-width="4" '
                f'stroke-linecap="round" stroke-linejoin="round" filter="url(#g)"/>')
    return document(w, h, body, defs), w, h


def beam(width=140, height=330, spread=0.5):
    """A spotlight cone from its lamp at the top, fading downwards."""
    defs = linear("c", [(0, "#ffffff", 0.75), (0.6, "#ffffff", 0.22), (1, "#ffffff", 0)]) + blur_filter("b", 3)
    top = width / 2
    body = (f'<polygon points="{top - 6},8 {top + 6},8 {width * (0.5 + spread):.0f},{height} '
            f'{width * (0.5 - spread):.0f},{height}" fill="url(#c)" filter="url(#b)"/>'
            f'<rect x="{top - 10}" y="0" width="20" height="12" rx="3" fill="#d8d8e0"/>'
            f'<ellipse cx="{top}" cy="11" rx="8" ry="3" fill="#ffffff"/>')
    return document(width, height, body, defs)


def laser_fan(width=300, height=260, left=True):
    defs = blur_filter("b", 1.2)
    ox = 4 if left else width - 4
    lines = ""
    for k in range(7):
        tx = (60 + k * 40) if left else (width - 60 - k * 40)
        lines += (f'<path d="M{ox} 4 L{tx} {height}" stroke="#ffffff" stroke-width="3" stroke-opacity="0.5" '
                  f'filter="url(#b)"/><path d="M{ox} 4 L{tx} {height}" stroke="#ffffff" stroke-width="1.2"/>')
    body = lines + f'<circle cx="{ox}" cy="6" r="5" fill="#ffffff"/>'
    return document(width, height, body, defs)


def mirror_ball(size=64):
    c = size / 2
    defs = radial("b", [(0, "#ffffff", 1), (0.6, "#c8c8d0", 1), (1, "#6a6a78", 1)], cx=0.4, cy=0.35)
    facets = "".join(f'<path d="M{c - c * 0.9:.1f} {c + c * k / 5:.1f} L{c + c * 0.9:.1f} {c + c * k / 5:.1f}" '
                     f'stroke="#505060" stroke-width="0.8"/>' for k in range(-4, 5))
    facets += "".join(f'<ellipse cx="{c}" cy="{c}" rx="{c * abs(k) / 5:.1f}" ry="{c - 2}" fill="none" '
                      f'stroke="#505060" stroke-width="0.8"/>' for k in range(1, 5))
    body = (f'<rect x="{c - 1}" y="0" width="2" height="8" fill="#909098"/>'
            f'<circle cx="{c}" cy="{c + 4}" r="{c - 6}" fill="url(#b)"/>'
            f'<g transform="translate(0 4) scale(1)" clip-path="url(#clip)">{facets}</g>'
            f'<polygon points="{star_points(c - 9, c - 6, 8, 1.5, 4)}" fill="#ffffff"/>')
    defs += f'<clipPath id="clip"><circle cx="{c}" cy="{c}" r="{c - 6}"/></clipPath>'
    return document(size, size + 4, body, defs)


# Light layer children: (name, file base, position); names are ours, the game only walks the children.
GOOD = [("sign_club", "city1_sign_club", (560, 150)), ("sign_star", "city1_sign_star", (92, 196)),
        ("sign_glass", "city1_sign_glass", (712, 200)), ("sign_open", "city1_sign_open", (250, 232))]
RAD = [("beam_1", "city1_beam_a", (110, 20)), ("beam_2", "city1_beam_b", (290, 20)),
       ("beam_3", "city1_beam_a", (430, 20)), ("beam_4", "city1_beam_b", (580, 20))]
SUPER_RAD = [("laser_left", "city1_laser_left", (0, 20)), ("laser_right", "city1_laser_right", (500, 20)),
             ("mirror_ball", "city1_mirror_ball", (368, 56))]


def build(renderer, res, out):
    gfx = out / "gfx" / "city"

    def put(name, svg_text, w, h):
        renderer.add(svg_text, gfx / f"{name}.png", w, h)
        res.image(CITY, name, name)

    put("city1_background", background(), 800, 600)
    for kind in ("club", "star", "glass", "open"):
        svg_text, w, h = neon_sign(kind)
        put(f"city1_sign_{kind}", svg_text, w, h)
    put("city1_beam_a", beam(140, 330, 0.45), 140, 330)
    put("city1_beam_b", beam(120, 300, 0.35), 120, 300)
    put("city1_laser_left", laser_fan(300, 260, True), 300, 260)
    put("city1_laser_right", laser_fan(300, 260, False), 300, 260)
    put("city1_mirror_ball", mirror_ball(), 64, 68)
