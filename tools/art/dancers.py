"""The five dancer looks, each a looping dance of 12 frames.

Dancers are tinted by their floor's colour at run time, so they are drawn in light greys:
the tint keeps the shading, the outline and the difference between skin, clothes and hair.
"""
import math

from tools.common.svgkit import document, linear

FRAMES = 12
W, H = 28, 46  # sprite size in pixels
VB_W, VB_H = 56, 92  # drawing units (2 per pixel)

SKIN, SKIN_SHADE = "#f4f4f4", "#d6d6da"
OUTLINE = "#26242e"


def limb(p0, a_deg, length):
    a = math.radians(a_deg)
    return (p0[0] + length * math.sin(a), p0[1] + length * math.cos(a))


def stroke(points, colour, width):
    d = "M" + " L".join(f"{x:.2f} {y:.2f}" for x, y in points)
    return (f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="{width + 2.4:.1f}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width:.1f}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def pose(style, t):
    """Joint angles for a dance style at cycle time t in [0, 1)."""
    s = math.sin(2 * math.pi * t)
    c = math.cos(2 * math.pi * t)
    s2 = math.sin(4 * math.pi * t)
    bounce = 2.2 * abs(math.sin(2 * math.pi * t))
    p = {"sway": 0.0, "bounce": bounce, "lean": 0.0, "tilt": 0.0,
         "ls": 30.0, "le": 20.0, "rs": -30.0, "re": -20.0,
         "lh": 8.0, "lk": -6.0, "rh": -8.0, "rk": 6.0}
    if style == "wave":  # both arms up, waving in turn, hips swaying
        p.update(sway=3 * s, lean=-4 * s, tilt=6 * s, ls=150 + 20 * s, le=20 * c, rs=-150 + 20 * s, re=20 * c,
                 lh=6 + 5 * s, rh=-6 + 5 * s, lk=-8 * max(0, s), rk=8 * max(0, -s))
    elif style == "clap":  # step-touch with a clap on every step
        step = math.sin(2 * math.pi * t)
        clap = (1 - abs(s2)) * 0.9
        p.update(sway=4 * step, lean=3 * step, tilt=-5 * step, ls=70 + 40 * clap, le=60 * clap + 20,
                 rs=-70 - 40 * clap, re=-60 * clap - 20, lh=10 + 10 * max(0, step), lk=-14 * max(0, step),
                 rh=-10 - 10 * max(0, -step), rk=14 * max(0, -step))
    elif style == "pump":  # fist pumping to the beat, knees bouncing
        pump = max(0, s2)
        p.update(sway=1.5 * s, bounce=3 * abs(s2), lean=-3, tilt=-4 * pump, ls=165 - 40 * (1 - pump),
                 le=-30 * (1 - pump), rs=-40, re=-70, lh=10, lk=-10 - 8 * abs(s2), rh=-10, rk=10 + 8 * abs(s2))
    elif style == "twist":  # low twist with arms swinging at the sides
        p.update(sway=5 * s, bounce=1.5 + 1.5 * abs(s2), lean=8 * s, tilt=-6 * s, ls=60 + 35 * s, le=70,
                 rs=-60 + 35 * s, re=-70, lh=14 + 8 * s, lk=-22, rh=-14 + 8 * s, rk=22)
    else:  # "point": the disco point, up across the body and down to the hip
        up = 0.5 + 0.5 * c
        p.update(sway=-3 + 6 * up, lean=-6 + 10 * up, tilt=-8 + 14 * up, ls=40 + 115 * up, le=5, rs=-35, re=-95,
                 lh=4 + 8 * up, lk=-4, rh=-12 + 6 * up, rk=10 + 10 * (1 - up))
    return p


LOOKS = {
    # name: (dance style, top colour, bottom colour, hair style, bottom kind)
    "female1A": ("wave", "#e2e2e8", "#b8b8c2", "long", "dress"),
    "female1B": ("clap", "#ffffff", "#9c9ca8", "ponytail", "skirt"),
    "male1A": ("pump", "#c9c9d2", "#8e8e9a", "short", "trousers"),
    "female2A": ("twist", "#d8d8e0", "#d8d8e0", "afro", "jumpsuit"),
    "female2B": ("point", "#ededf2", "#a8a8b4", "bob", "shorts"),
}
HAIR = "#6c6a78"


def hair_back(kind, head):
    x, y = head
    if kind == "long":
        return f'<path d="M{x - 9} {y - 2} C{x - 12} {y + 14} {x - 10} {y + 20} {x - 6} {y + 22} L{x + 6} {y + 22} ' \
               f'C{x + 10} {y + 20} {x + 12} {y + 14} {x + 9} {y - 2} Z" fill="{HAIR}" stroke="{OUTLINE}" ' \
               f'stroke-width="1.2"/>'
    if kind == "afro":
        return f'<circle cx="{x}" cy="{y - 2}" r="12.5" fill="{HAIR}" stroke="{OUTLINE}" stroke-width="1.2"/>'
    if kind == "ponytail":
        return f'<path d="M{x + 6} {y - 6} C{x + 16} {y - 6} {x + 15} {y + 8} {x + 12} {y + 14} ' \
               f'C{x + 11} {y + 6} {x + 9} {y} {x + 5} {y - 2} Z" fill="{HAIR}" stroke="{OUTLINE}" ' \
               f'stroke-width="1.2"/>'
    return ""


def hair_front(kind, head):
    x, y = head
    if kind == "short":
        return f'<path d="M{x - 8.5} {y - 1} C{x - 9} {y - 11} {x + 9} {y - 12} {x + 8.5} {y - 2} ' \
               f'C{x + 4} {y - 6} {x - 3} {y - 7} {x - 8.5} {y - 1} Z" fill="{HAIR}" stroke="{OUTLINE}" ' \
               f'stroke-width="1.1"/>'
    if kind == "bob":
        return f'<path d="M{x - 9.5} {y + 6} C{x - 11} {y - 12} {x + 11} {y - 12} {x + 9.5} {y + 6} ' \
               f'L{x + 6} {y + 6} C{x + 6} {y - 2} {x - 2} {y - 5} {x - 6} {y - 2} L{x - 6} {y + 6} Z" ' \
               f'fill="{HAIR}" stroke="{OUTLINE}" stroke-width="1.1"/>'
    if kind in ("long", "ponytail"):
        return f'<path d="M{x - 8.5} {y + 1} C{x - 9} {y - 11} {x + 9} {y - 11} {x + 8.5} {y + 1} ' \
               f'C{x + 3} {y - 5} {x - 3} {y - 5} {x - 8.5} {y + 1} Z" fill="{HAIR}" stroke="{OUTLINE}" ' \
               f'stroke-width="1.1"/>'
    return ""


def dancer_frame(look, frame):
    style, top, bottom, hair, lower = LOOKS[look]
    p = pose(style, frame / FRAMES)
    hip = (28 + p["sway"], 52 + p["bounce"])
    lean = math.radians(p["lean"])
    neck = (hip[0] + 24 * math.sin(lean), hip[1] - 24 * math.cos(lean))
    head = (neck[0] + 9 * math.sin(math.radians(p["lean"] + p["tilt"])),
            neck[1] - 9 * math.cos(math.radians(p["lean"] + p["tilt"])))
    sh_l = (neck[0] - 7.5, neck[1] + 3)
    sh_r = (neck[0] + 7.5, neck[1] + 3)
    hp_l = (hip[0] - 5, hip[1])
    hp_r = (hip[0] + 5, hip[1])

    def arm(sh, a_sh, a_el):
        el = limb(sh, -a_sh, 12.5)
        wr = limb(el, -(a_sh + a_el), 12)
        return [sh, el, wr]

    def leg(hp, a_hip, a_knee):
        kn = limb(hp, a_hip, 18.5)
        an = limb(kn, a_hip + a_knee, 18.5)
        return [hp, kn, an]

    arm_l = arm(sh_l, p["ls"], p["le"])
    arm_r = arm(sh_r, p["rs"], p["re"])
    leg_l = leg(hp_l, -p["lh"], -p["lk"])
    leg_r = leg(hp_r, -p["rh"], -p["rk"])
    leg_colour = bottom if lower in ("trousers", "jumpsuit") else SKIN
    shoe = "#7c7a88"

    def foot(pt, direction):
        x, y = pt
        return f'<ellipse cx="{x + 2.5 * direction:.2f}" cy="{y + 1:.2f}" rx="5" ry="2.8" fill="{shoe}" ' \
               f'stroke="{OUTLINE}" stroke-width="1.2"/>'

    torso = (f'<path d="M{sh_l[0] - 1:.2f} {sh_l[1] - 1:.2f} L{sh_r[0] + 1:.2f} {sh_r[1] - 1:.2f} '
             f'L{hp_r[0] + 2:.2f} {hp_r[1] + 1:.2f} L{hp_l[0] - 2:.2f} {hp_l[1] + 1:.2f} Z" fill="url(#top)" '
             f'stroke="{OUTLINE}" stroke-width="1.2" stroke-linejoin="round"/>')
    lower_shape = ""
    if lower == "dress":
        lower_shape = (f'<path d="M{hp_l[0] - 2:.2f} {hip[1] - 3:.2f} L{hp_r[0] + 2:.2f} {hip[1] - 3:.2f} '
                       f'L{hip[0] + 12 + p["sway"] * 0.5:.2f} {hip[1] + 16:.2f} '
                       f'L{hip[0] - 12 + p["sway"] * 0.5:.2f} {hip[1] + 16:.2f} Z" fill="url(#bottom)" '
                       f'stroke="{OUTLINE}" stroke-width="1.2" stroke-linejoin="round"/>')
    elif lower == "skirt":
        lower_shape = (f'<path d="M{hp_l[0] - 2:.2f} {hip[1] - 1:.2f} L{hp_r[0] + 2:.2f} {hip[1] - 1:.2f} '
                       f'L{hip[0] + 10:.2f} {hip[1] + 10:.2f} L{hip[0] - 10:.2f} {hip[1] + 10:.2f} Z" '
                       f'fill="url(#bottom)" stroke="{OUTLINE}" stroke-width="1.2" stroke-linejoin="round"/>')
    elif lower == "shorts":
        lower_shape = (f'<path d="M{hp_l[0] - 2.5:.2f} {hip[1] - 1:.2f} L{hp_r[0] + 2.5:.2f} {hip[1] - 1:.2f} '
                       f'L{hip[0] + 9:.2f} {hip[1] + 8:.2f} L{hip[0]:.2f} {hip[1] + 6:.2f} '
                       f'L{hip[0] - 9:.2f} {hip[1] + 8:.2f} Z" fill="url(#bottom)" stroke="{OUTLINE}" '
                       f'stroke-width="1.2" stroke-linejoin="round"/>')
    sleeve = top if look in ("male1A", "female2A") else SKIN
    face_dir = 1 if p["tilt"] >= 0 else -1
    body = (
        hair_back(hair, head)
        + stroke(leg_l, leg_colour, 6.2) + stroke(leg_r, leg_colour, 6.2)
        + foot(leg_l[2], -1) + foot(leg_r[2], 1)
        + lower_shape + torso
        + stroke(arm_l, sleeve, 5.0) + stroke(arm_r, sleeve, 5.0)
        + f'<circle cx="{arm_l[2][0]:.2f}" cy="{arm_l[2][1]:.2f}" r="2.6" fill="{SKIN}" stroke="{OUTLINE}" '
          f'stroke-width="1"/>'
        + f'<circle cx="{arm_r[2][0]:.2f}" cy="{arm_r[2][1]:.2f}" r="2.6" fill="{SKIN}" stroke="{OUTLINE}" '
          f'stroke-width="1"/>'
        + stroke([neck, (neck[0], neck[1] - 3)], SKIN, 4)
        + f'<circle cx="{head[0]:.2f}" cy="{head[1]:.2f}" r="8" fill="url(#skin)" stroke="{OUTLINE}" '
          f'stroke-width="1.2"/>'
        + hair_front(hair, head)
        + f'<circle cx="{head[0] + 3 * face_dir:.2f}" cy="{head[1] + 0.5:.2f}" r="1.1" fill="{OUTLINE}"/>'
    )
    defs = (linear("top", [(0, "#ffffff", 1), (1, top, 1)])
            + linear("bottom", [(0, bottom, 1), (1, "#7a7a86", 1)])
            + linear("skin", [(0, SKIN, 1), (1, SKIN_SHADE, 1)]))
    svg = document(VB_W, VB_H, body, defs)
    return svg.replace(f'width="{VB_W}" height="{VB_H}"', f'width="{W}" height="{H}"', 1)


def build(renderer, res, out):
    gfx = out / "gfx" / "dancers"
    for look in LOOKS:
        frames = []
        for f in range(FRAMES):
            name = f"{look}_{f:02d}"
            renderer.add(dancer_frame(look, f), gfx / f"{name}.png", W, H)
            frames.append(name)
        res.imagelist("game_screen", look, frames)
