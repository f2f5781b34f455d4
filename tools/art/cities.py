"""The club backgrounds of the other three cities and their light layers: Los Angeles at sunset,
Miami by the sea and London on the river. Each has its own skyline, colours and landmarks; the
light layers are white tubes, beams and lasers that the game paints as the crowd's health rises."""
import math
import random

from tools.art import city as art_city
from tools.common.svgkit import blur_filter, document, glow_filter, linear, radial

SIGN_STROKE = 'fill="none" stroke="#ffffff" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"'


def palm(x, base, height, lean, colour, scale=1.0):
    """A palm tree silhouette: a curved trunk and a crown of fronds."""
    tx, ty = x + lean, base - height
    trunk = (f'<path d="M{x - 4 * scale} {base} Q{x + lean * 0.3} {base - height * 0.5} {tx - 2} {ty} '
             f'L{tx + 2} {ty} Q{x + lean * 0.3 + 6 * scale} {base - height * 0.5} {x + 4 * scale} {base} Z" '
             f'fill="{colour}"/>')
    fronds = ""
    for k in range(7):
        angle = math.radians(-170 + k * 27)
        ex, ey = tx + math.cos(angle) * 40 * scale, ty + math.sin(angle) * 16 * scale + 14 * scale
        mx, my = tx + math.cos(angle) * 22 * scale, ty - 10 * scale + math.sin(angle) * 8 * scale
        fronds += (f'<path d="M{tx} {ty} Q{mx:.1f} {my:.1f} {ex:.1f} {ey:.1f} Q{mx:.1f} {my + 6 * scale:.1f} '
                   f'{tx} {ty + 3 * scale:.1f} Z" fill="{colour}"/>')
    return trunk + fronds


def stage_floor(defs_id, top, bottom, line, ring, glow):
    """The club floor in front of the skyline, shared by every city but in its own colours."""
    return (f'<rect x="0" y="316" width="800" height="284" fill="url(#{defs_id})"/>'
            f'<rect x="0" y="316" width="800" height="3" fill="{line}" fill-opacity="0.5" filter="url(#b)"/>'
            f'<ellipse cx="400" cy="395" rx="350" ry="205" fill="url(#refl)" filter="url(#b)"/>'
            f'<ellipse cx="400" cy="392" rx="318" ry="188" fill="none" stroke="{ring}" stroke-opacity="0.35" '
            f'stroke-width="3" filter="url(#g)"/>'
            + "".join(f'<rect x="{sx}" y="330" width="70" height="130" rx="6" fill="#0d0a18" stroke="{glow}" '
                      f'stroke-opacity="0.5" stroke-width="2"/><circle cx="{sx + 35}" cy="370" r="24" fill="#08060f" '
                      f'stroke="#3c3454" stroke-width="3"/><circle cx="{sx + 35}" cy="430" r="15" fill="#08060f" '
                      f'stroke="#3c3454" stroke-width="3"/>' for sx in (6, 724))
            + '<rect x="0" y="0" width="800" height="20" fill="#0a0714"/>'
            + "".join(f'<path d="M{x} 4 L{x + 10} 16 L{x + 20} 4" fill="none" stroke="#3a3350" stroke-width="2"/>'
                      for x in range(0, 800, 20)))


def _defs(sky, floor_top, floor_bottom, reflection):
    return (linear("sky", sky) + linear("floor", [(0, floor_top, 1), (1, floor_bottom, 1)])
            + linear("refl", [(0, reflection, 0.22), (1, reflection, 0)]) + blur_filter("b", 6) + glow_filter("g", 2)
            + blur_filter("fog", 14))


def los_angeles():
    rng = random.Random(1984)
    defs = _defs([(0, "#12062a", 1), (0.28, "#3d1259", 1), (0.42, "#a02a6a", 1), (0.5, "#ff6a4d", 1),
                  (0.55, "#ffb35a", 1)], "#1c0c24", "#070309", "#ff7a3d")
    defs += linear("sun", [(0, "#fff2a8", 1), (0.6, "#ff9a4a", 1), (1, "#ff4f7a", 1)])
    sun = '<circle cx="560" cy="236" r="92" fill="url(#sun)"/>' + "".join(
        f'<rect x="460" y="{236 + k * 14}" width="200" height="{3 + k}" fill="#a02a6a"/>' for k in range(1, 7))
    hills = ('<path d="M-10 270 Q80 200 170 236 T360 214 Q460 190 540 238 T800 226 L800 320 L-10 320 Z" '
             'fill="#2a0f33"/>'
             '<path d="M170 236 m-16 -4 a16 14 0 0 1 32 0 Z" fill="#2a0f33"/>'
             '<rect x="150" y="228" width="40" height="8" fill="#2a0f33"/>'
             '<rect x="168" y="205" width="3" height="14" fill="#2a0f33"/>')
    town = art_city.skyline(rng, 318, 0, "#14071c", ["#ffb35a", "#ff6ad5", "#7fe8ff"], 20, 70)
    tower = ('<rect x="300" y="150" width="46" height="170" fill="#14071c"/>'
             '<rect x="314" y="118" width="18" height="32" fill="#14071c"/>'
             '<rect x="321" y="92" width="4" height="26" fill="#14071c"/>'
             '<circle cx="323" cy="92" r="3" fill="#ff4f7a"/>')
    palms = "".join(palm(x, 330, h, lean, "#0b0410", s) for x, h, lean, s in
                    ((40, 150, -14, 1.0), (96, 118, 10, 0.8), (690, 160, 16, 1.05), (748, 124, -8, 0.85),
                     (240, 96, 6, 0.7), (610, 104, -6, 0.72)))
    body = (f'<rect width="800" height="600" fill="url(#sky)"/>{sun}{hills}{tower}{town}{palms}'
            + stage_floor("floor", "#1c0c24", "#070309", "#ff7a3d", "#ffb35a", "#ff6a4d"))
    return document(800, 600, body, defs)


def miami():
    rng = random.Random(1925)
    defs = _defs([(0, "#020c1c", 1), (0.3, "#06284a", 1), (0.45, "#0d5a73", 1), (0.52, "#2a8f9a", 1)],
                 "#071a22", "#02080b", "#2ee8d0")
    defs += radial("moon", [(0, "#fffbe8", 1), (0.3, "#f4f0ff", 0.9), (0.35, "#9af0ff", 0.25), (1, "#2ee8d0", 0)])
    stars = "".join(f'<circle cx="{rng.uniform(0, 800):.1f}" cy="{rng.uniform(0, 150):.1f}" r="{rng.choice([0.6, 1.0])}" '
                    f'fill="#ffffff" fill-opacity="{rng.uniform(0.3, 0.8):.2f}"/>' for _ in range(70))
    sea = ('<rect x="0" y="262" width="800" height="56" fill="#04303e"/>'
           + "".join(f'<rect x="{650 - w / 2:.0f}" y="{266 + k * 7}" width="{w:.0f}" height="2" fill="#e8fbff" '
                     f'fill-opacity="{0.7 - k * 0.08:.2f}"/>' for k, w in enumerate((60, 80, 50, 90, 40, 70, 30))))
    hotels = ""
    x = 10
    bands = ["#ff6ad5", "#2ee8d0", "#ffd36a", "#b48cff"]
    while x < 560:
        w, h = rng.randint(70, 110), rng.randint(80, 160)
        top = 300 - h
        colour = rng.choice(["#0e2a3a", "#12334a", "#0a2230"])
        hotels += (f'<rect x="{x}" y="{top}" width="{w}" height="{h + 20}" fill="{colour}"/>'
                   f'<rect x="{x + w * 0.35:.0f}" y="{top - 24}" width="{w * 0.3:.0f}" height="24" rx="6" '
                   f'fill="{colour}"/><rect x="{x + w / 2 - 1:.0f}" y="{top - 40}" width="3" height="16" '
                   f'fill="{colour}"/>')
        band = rng.choice(bands)
        for by in range(top + 16, 300, 26):
            hotels += f'<rect x="{x + 4}" y="{by}" width="{w - 8}" height="3" fill="{band}" fill-opacity="0.75"/>'
            for wx in range(x + 8, x + w - 10, 12):
                if rng.random() < 0.4:
                    hotels += f'<rect x="{wx}" y="{by + 7}" width="6" height="9" fill="#ffe9b0" fill-opacity="0.7"/>'
        x += w + rng.randint(6, 20)
    lifeguard = ('<rect x="600" y="292" width="40" height="20" fill="#ff6ad5"/>'
                 '<polygon points="596,292 620,278 644,292" fill="#2ee8d0"/>'
                 '<rect x="604" y="312" width="3" height="8" fill="#ff6ad5"/><rect x="633" y="312" width="3" '
                 'height="8" fill="#ff6ad5"/>')
    palms = "".join(palm(x, 330, h, lean, "#02070c", s) for x, h, lean, s in
                    ((30, 170, 18, 1.1), (570, 120, -12, 0.85), (740, 180, -20, 1.15), (700, 110, 8, 0.75)))
    body = (f'<rect width="800" height="600" fill="url(#sky)"/>{stars}<circle cx="650" cy="108" r="66" fill="url(#moon)"/>'
            f'{sea}{hotels}{lifeguard}{palms}'
            + stage_floor("floor", "#071a22", "#02080b", "#2ee8d0", "#ff6ad5", "#2ee8d0"))
    return document(800, 600, body, defs)


def london():
    rng = random.Random(1859)
    defs = _defs([(0, "#03060f", 1), (0.35, "#0b1a2e", 1), (0.5, "#1c3346", 1), (0.55, "#2c4656", 1)],
                 "#0c1418", "#030608", "#7dffb0")
    dark, mid = "#081019", "#101d2a"
    far = art_city.skyline(rng, 300, 0, mid, ["#9ab8d0", "#d8e6f0"], 40, 120)
    clock = (f'<rect x="96" y="110" width="44" height="210" fill="{dark}"/>'
             f'<polygon points="92,110 118,40 144,110" fill="{dark}"/><rect x="116" y="22" width="4" height="20" '
             f'fill="{dark}"/><circle cx="118" cy="136" r="15" fill="#f4e2a0" fill-opacity="0.9"/>'
             f'<path d="M118 136 L118 126 M118 136 L125 139" stroke="{dark}" stroke-width="2"/>')
    wheel_x, wheel_y, r = 640, 180, 96
    spokes = "".join(f'<path d="M{wheel_x} {wheel_y} L{wheel_x + r * math.cos(a):.1f} {wheel_y + r * math.sin(a):.1f}" '
                     f'stroke="#6fa0c0" stroke-width="1.2" stroke-opacity="0.7"/>'
                     for a in (k * math.pi / 12 for k in range(24)))
    pods = "".join(f'<ellipse cx="{wheel_x + r * math.cos(a):.1f}" cy="{wheel_y + r * math.sin(a):.1f}" rx="5" ry="3.5" '
                   f'fill="#bfe8ff" fill-opacity="0.8"/>' for a in (k * math.pi / 8 for k in range(16)))
    wheel = (f'<circle cx="{wheel_x}" cy="{wheel_y}" r="{r}" fill="none" stroke="#8fc6e8" stroke-width="3"/>{spokes}{pods}'
             f'<path d="M{wheel_x - 50} 320 L{wheel_x} {wheel_y} L{wheel_x + 50} 320" fill="none" stroke="#6fa0c0" '
             f'stroke-width="5"/>')
    bridge = (f'<rect x="300" y="190" width="30" height="110" fill="{dark}"/><rect x="450" y="190" width="30" '
              f'height="110" fill="{dark}"/><polygon points="296,190 315,160 334,190" fill="{dark}"/>'
              f'<polygon points="446,190 465,160 484,190" fill="{dark}"/>'
              f'<rect x="330" y="204" width="120" height="8" fill="{dark}"/><rect x="200" y="262" width="380" '
              f'height="10" fill="{dark}"/><path d="M200 262 Q255 200 300 200 M480 200 Q525 200 580 262" '
              f'fill="none" stroke="{dark}" stroke-width="4"/>')
    river = ('<rect x="0" y="272" width="800" height="46" fill="#0a1a26"/>'
             + "".join(f'<rect x="{rng.uniform(0, 780):.0f}" y="{rng.uniform(276, 314):.0f}" width="{rng.uniform(8, 30):.0f}" '
                       f'height="1.5" fill="#f4e2a0" fill-opacity="{rng.uniform(0.2, 0.6):.2f}"/>' for _ in range(40)))
    fog = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="18" fill="#cfe3ee" fill-opacity="0.08" filter="url(#fog)"/>'
                  for x, y, rx in ((150, 250, 220), (520, 236, 260), (760, 262, 160)))
    body = (f'<rect width="800" height="600" fill="url(#sky)"/>{far}{wheel}{bridge}{clock}{river}{fog}'
            + stage_floor("floor", "#0c1418", "#030608", "#7dffb0", "#7dffb0", "#f4e2a0"))
    return document(800, 600, body, defs)


def sign(kind):
    """City signs: unlit white neon tubes, coloured by the lights that play on them."""
    defs = glow_filter("g", 2.2)
    shapes = {
        "palm": (70, 84, '<path d="M35 80 Q38 50 35 30 M35 30 Q20 18 6 26 M35 30 Q50 16 64 24 M35 30 Q26 10 14 8 '
                         'M35 30 Q46 8 58 6 M35 30 Q32 20 36 6"/>'),
        "shades": (110, 50, '<path d="M8 14 L102 14 M12 14 Q14 40 34 40 Q50 40 50 18 M60 18 Q60 40 76 40 Q96 40 98 14"/>'),
        "wave": (110, 56, '<path d="M6 40 Q24 10 44 26 Q58 40 70 22 Q86 0 104 22 M6 50 Q30 36 54 48 Q78 60 104 44"/>'),
        "bird": (76, 84, '<path d="M30 80 L36 56 M42 80 L38 56 M36 56 Q14 50 22 30 Q30 14 46 22 Q54 28 46 36 '
                         'M46 22 Q52 8 62 12 Q70 16 64 24"/>'),
        "crown": (100, 64, '<path d="M12 54 L88 54 L94 14 L70 34 L50 8 L30 34 L6 14 Z"/>'
                           '<circle cx="50" cy="8" r="4"/>'),
        "clock": (72, 72, '<circle cx="36" cy="36" r="30"/><path d="M36 36 L36 16 M36 36 L50 42"/>'),
    }
    w, h, paths = shapes[kind]
    return document(w, h, f'<g {SIGN_STROKE} filter="url(#g)">{paths}</g>', defs), w, h


# Per city: background, signs with positions, beams and lasers.
CITIES = {
    2: {"background": los_angeles, "signs": [("palm", (470, 150)), ("shades", (88, 196)), ("star", (700, 200)),
                                              ("open", (250, 232))],
        "beams": ((150, 340, 0.5), (110, 310, 0.3)), "lasers": (320, 250)},
    3: {"background": miami, "signs": [("bird", (500, 150)), ("wave", (80, 200)), ("glass", (720, 196)),
                                        ("club", (250, 236))],
        "beams": ((130, 320, 0.4), (100, 290, 0.25)), "lasers": (280, 270)},
    4: {"background": london, "signs": [("crown", (520, 140)), ("clock", (200, 200)), ("star", (720, 204)),
                                         ("club", (330, 236))],
        "beams": ((120, 330, 0.35), (90, 300, 0.2)), "lasers": (300, 240)},
}
BEAM_X = (110, 290, 430, 580)


def layers(city):
    """(good, rad, super_rad) children as (node name, image, position), like New York's."""
    prefix = f"city{city}"
    plan = CITIES[city]
    good = [(f"sign_{kind}", f"{prefix}_sign_{kind}", pos) for kind, pos in plan["signs"]]
    rad = [(f"beam_{k + 1}", f"{prefix}_beam_{'ab'[k % 2]}", (x, 20)) for k, x in enumerate(BEAM_X)]
    width = plan["lasers"][0]
    super_rad = [("laser_left", f"{prefix}_laser_left", (0, 20)), ("laser_right", f"{prefix}_laser_right",
                                                                    (800 - width, 20)),
                 ("mirror_ball", f"{prefix}_mirror_ball", (368, 56))]
    return good, rad, super_rad


def build(renderer, res, out):
    gfx = out / "gfx" / "city"
    for city, plan in CITIES.items():
        prefix, file = f"city{city}", f"city_{city}"

        def put(name, svg_text, w, h):
            renderer.add(svg_text, gfx / f"{name}.png", w, h)
            res.image(file, name, name)

        put(f"{prefix}_background", plan["background"](), 800, 600)
        for kind, _pos in plan["signs"]:
            if kind in ("club", "star", "glass", "open"):
                svg_text, w, h = art_city.neon_sign(kind)
            else:
                svg_text, w, h = sign(kind)
            put(f"{prefix}_sign_{kind}", svg_text, w, h)
        (aw, ah, aspread), (bw, bh, bspread) = plan["beams"]
        put(f"{prefix}_beam_a", art_city.beam(aw, ah, aspread), aw, ah)
        put(f"{prefix}_beam_b", art_city.beam(bw, bh, bspread), bw, bh)
        lw, lh = plan["lasers"]
        put(f"{prefix}_laser_left", art_city.laser_fan(lw, lh, True), lw, lh)
        put(f"{prefix}_laser_right", art_city.laser_fan(lw, lh, False), lw, lh)
        put(f"{prefix}_mirror_ball", art_city.mirror_ball(), 64, 68)
