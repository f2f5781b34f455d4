"""The front end's pictures: the splash screens, the club front of the menu, the logo and title,
the loading bar and the menu's sprite buttons (four frames each: normal, hovered, pressed, off)."""
import math

from tools.common.svgkit import (FONT_BOLD, FONT_DISPLAY, NEON_CYAN, NEON_GOLD, NEON_PINK, NEON_VIOLET, NIGHT,
                                 blur_filter, document, glow_filter, linear, mix, radial)

LOADING = "Loading"
MENU = "title_and_menu"
W, H = 800, 600

# Frame looks of every sprite button: accent (outline and text), face colour, glow strength.
STATES = [(NEON_CYAN, "#1d1438", 1.6), ("#ffffff", "#34245e", 2.6), (NEON_PINK, "#4c1848", 2.2),
          ("#5d5872", "#17131f", 0.0)]

MENU_BUTTONS = [("button_high_scores", "HIGH SCORES"), ("button_trophy", "TROPHIES"),
                ("button_credits", "CREDITS"), ("button_change", "PROFILES"), ("button_options", "OPTIONS"),
                ("button_quit", "QUIT")]
MENU_BUTTON_SIZE = (180, 44)
PLAY_BUTTONS = [("button_play_tutorial", "LEARN TO PLAY", NEON_GOLD), ("button_play_city_mode", "CITY TOUR", NEON_PINK),
                ("button_play_freeplay_mode", "FREE PLAY", NEON_CYAN)]
PLAY_BUTTON_SIZE = (250, 56)
PLAY_PLATE_SIZE = (290, 92)
SEGMENTS = 12
SEGMENT_SIZE = (26, 16)
BAR_FRAME_SIZE = (SEGMENTS * (SEGMENT_SIZE[0] + 2) + 18, 30)
LIGHT_COLOURS = [NEON_PINK, NEON_CYAN, NEON_GOLD, NEON_VIOLET]
LIGHT_SIZE = (220, 420)


def _stars(seed, count, width, height, max_y):
    state = seed
    out = []
    for _ in range(count):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        x = state % width
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        y = state % max_y
        r = 0.6 + (state % 7) / 6.0
        out.append(f'<circle cx="{x}" cy="{y}" r="{r:.1f}" fill="#ffffff" fill-opacity="{0.3 + (state % 5) / 8:.2f}"/>')
    return "".join(out)


def _skyline(seed, base, colour, window_colour):
    state = seed
    x = 0
    parts = []
    while x < W:
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        w = 40 + state % 60
        h = 60 + (state >> 8) % 150
        parts.append(f'<rect x="{x}" y="{base - h}" width="{w}" height="{h}" fill="{colour}"/>')
        for wy in range(base - h + 10, base - 8, 14):
            for wx in range(x + 6, x + w - 8, 12):
                state = (state * 1103515245 + 12345) & 0x7FFFFFFF
                if state % 3 == 0:
                    parts.append(f'<rect x="{wx}" y="{wy}" width="5" height="7" fill="{window_colour}" '
                                 f'fill-opacity="{0.35 + (state % 4) / 8:.2f}"/>')
        x += w + 2
    return "".join(parts)


def splash(kind):
    defs = (radial("bg", [(0, "#2a1650", 1), (0.6, "#120a2a", 1), (1, "#05030d", 1)], r=0.75)
            + glow_filter("g", 6, 2) + glow_filter("s", 2))
    body = f'<rect width="{W}" height="{H}" fill="url(#bg)"/>'
    if kind == 0:
        body += (f'<circle cx="400" cy="250" r="74" fill="none" stroke="{NEON_CYAN}" stroke-width="7" filter="url(#g)"/>'
                 f'<path d="M372 210 L372 292 M372 210 L412 210 Q440 210 440 240 Q440 270 412 270 L372 270" '
                 f'fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round" stroke-linejoin="round" '
                 f'filter="url(#s)"/>'
                 f'<text x="400" y="395" text-anchor="middle" font-size="54" {FONT_DISPLAY} fill="#ffffff" '
                 f'stroke="{NEON_CYAN}" stroke-width="1.5" letter-spacing="10" filter="url(#s)">PLOVEX</text>'
                 f'<text x="400" y="440" text-anchor="middle" font-size="20" {FONT_BOLD} fill="{NEON_CYAN}" '
                 f'letter-spacing="8">PRESENTS</text>')
    else:
        body += _stars(7, 90, W, H, 300)
        body += (f'<g filter="url(#g)"><text x="400" y="300" text-anchor="middle" font-size="96" {FONT_DISPLAY} '
                 f'fill="none" stroke="{NEON_PINK}" stroke-width="5">ZEMBRALA</text></g>'
                 f'<text x="400" y="300" text-anchor="middle" font-size="96" {FONT_DISPLAY} fill="#fff0fb">ZEMBRALA</text>'
                 f'<text x="400" y="350" text-anchor="middle" font-size="22" {FONT_BOLD} fill="{NEON_CYAN}" '
                 f'letter-spacing="6" filter="url(#s)">KEEP THE CLUB DANCING</text>')
        for i, c in enumerate(LIGHT_COLOURS):
            body += f'<rect x="{190 + i * 110}" y="400" width="90" height="6" rx="3" fill="{c}" filter="url(#s)"/>'
    return document(W, H, body, defs)


def menu_background():
    defs = (linear("sky", [(0, "#05020f", 1), (0.55, "#1c0b3c", 1), (1, "#3a1250", 1)])
            + linear("street", [(0, "#1a1030", 1), (1, "#07040f", 1)])
            + linear("wall", [(0, "#2a1a44", 1), (1, "#140c26", 1)])
            + glow_filter("g", 4, 2) + glow_filter("s", 2) + blur_filter("haze", 18))
    body = (f'<rect width="{W}" height="{H}" fill="url(#sky)"/>{_stars(3, 120, W, H, 260)}'
            f'<circle cx="730" cy="64" r="30" fill="#fff6da" fill-opacity="0.9" filter="url(#s)"/>'
            + _skyline(11, 470, "#120a24", "#ffd27a")
            + _skyline(29, 500, "#1a0f30", "#9ad8ff")
            + f'<ellipse cx="400" cy="470" rx="420" ry="60" fill="{NEON_VIOLET}" fill-opacity="0.25" filter="url(#haze)"/>'
            f'<rect x="0" y="500" width="{W}" height="100" fill="url(#street)"/>'
            f'<rect x="0" y="500" width="{W}" height="3" fill="{NEON_PINK}" fill-opacity="0.6" filter="url(#s)"/>')
    # The club's door under the sign, with a rope line.
    body += (f'<rect x="340" y="392" width="120" height="108" rx="6" fill="#0c0616" stroke="{NEON_GOLD}" '
             f'stroke-width="3" filter="url(#s)"/>'
             f'<rect x="352" y="404" width="96" height="96" fill="#2a0d2c"/>'
             f'<path d="M260 470 Q300 490 340 470 M460 470 Q500 490 540 470" fill="none" stroke="#c01c4a" '
             f'stroke-width="4"/>')
    for x in (260, 540):
        body += f'<rect x="{x - 3}" y="462" width="6" height="38" fill="#d8c070"/>'
    return document(W, H, body, defs)


def logo():
    w, h = 460, 130
    defs = glow_filter("g", 5, 2) + linear("f", [(0, "#ffffff", 1), (1, "#ffc8f0", 1)])
    body = (f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="22" fill="#120822" fill-opacity="0.75" '
            f'stroke="{NEON_CYAN}" stroke-width="4" filter="url(#g)"/>'
            f'<g filter="url(#g)"><text x="{w / 2}" y="88" text-anchor="middle" font-size="76" {FONT_DISPLAY} '
            f'fill="none" stroke="{NEON_PINK}" stroke-width="4">ZEMBRALA</text></g>'
            f'<text x="{w / 2}" y="88" text-anchor="middle" font-size="76" {FONT_DISPLAY} fill="url(#f)">ZEMBRALA</text>'
            f'<text x="{w / 2}" y="114" text-anchor="middle" font-size="15" {FONT_BOLD} fill="{NEON_CYAN}" '
            f'letter-spacing="7">THE RHYTHM CLUB</text>')
    return document(w, h, body, defs), w, h


def _dancer(x, base, scale, colour, pose):
    arm = [(-18, -30), (18, -34)] if pose % 2 == 0 else [(-20, -10), (20, -40)]
    leg = [(-10, 0), (12, 0)] if pose % 3 else [(-14, -2), (8, 0)]
    s = scale
    head = f'<circle cx="{x}" cy="{base - 78 * s:.1f}" r="{9 * s:.1f}"/>'
    torso = f'<path d="M{x} {base - 68 * s:.1f} L{x} {base - 34 * s:.1f}" stroke-width="{10 * s:.1f}"/>'
    arms = "".join(f'<path d="M{x} {base - 62 * s:.1f} L{x + ax * s:.1f} {base - 62 * s + ay * s:.1f}" '
                   f'stroke-width="{5 * s:.1f}"/>' for ax, ay in arm)
    legs = "".join(f'<path d="M{x} {base - 34 * s:.1f} L{x + lx * s:.1f} {base + ly * s:.1f}" '
                   f'stroke-width="{6 * s:.1f}"/>' for lx, ly in leg)
    return (f'<g fill="{colour}" stroke="{colour}" stroke-linecap="round" filter="url(#g)">'
            f'{head}{torso}{arms}{legs}</g>')


def collage():
    w, h = 800, 170
    defs = glow_filter("g", 3) + linear("fade", [(0, "#000000", 0), (1, "#000000", 0.6)])
    body = f'<rect width="{w}" height="{h}" fill="url(#fade)"/>'
    colours = ["#33ff33", "#e64de6", "#ffcc33", "#3366ff"]
    for i in range(14):
        x = 30 + i * 55 + (i % 3) * 6
        body += _dancer(x, h - 12 - (i % 2) * 8, 1.2 + (i % 3) * 0.15, colours[i % 4], i)
    return document(w, h, body, defs), w, h


def light_beam(colour):
    w, h = LIGHT_SIZE
    defs = (linear("b", [(0, colour, 0.85), (0.35, colour, 0.35), (1, colour, 0)]) + blur_filter("soft", 6)
            + radial("lamp", [(0, "#ffffff", 1), (0.5, colour, 1), (1, colour, 0)]))
    body = (f'<path d="M{w / 2 - 8} 10 L{w / 2 + 8} 10 L{w - 10} {h} L10 {h} Z" fill="url(#b)" filter="url(#soft)"/>'
            f'<circle cx="{w / 2}" cy="14" r="12" fill="url(#lamp)"/>')
    return document(w, h, body, defs)


def bar_segment(i):
    w, h = SEGMENT_SIZE
    t = i / max(1, SEGMENTS - 1)
    colour = mix(NEON_CYAN, NEON_PINK, t)
    defs = linear("s", [(0, mix(colour, "#ffffff", 0.5), 1), (1, colour, 1)]) + glow_filter("g", 1.2)
    return document(w, h, f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="3" fill="url(#s)" filter="url(#g)"/>',
                    defs)


def bar_frame():
    w, h = BAR_FRAME_SIZE
    defs = glow_filter("g", 2)
    return document(w, h, f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="9" fill="#0b0618" '
                          f'fill-opacity="0.6" stroke="{NEON_VIOLET}" stroke-width="2.5" filter="url(#g)"/>', defs)


def sprite_button(label, state, w, h, accent_override=None, size=20):
    accent, face, glow = STATES[state]
    if accent_override and state in (0, 1):
        accent = accent_override if state == 0 else mix(accent_override, "#ffffff", 0.55)
    defs = (glow_filter("g", glow if glow else 0.01)
            + linear("face", [(0, mix(face, "#ffffff", 0.12), 1), (1, face, 1)]))
    dy = 2 if state == 2 else 0
    body = (f'<rect x="5" y="{5 + dy}" width="{w - 10}" height="{h - 10}" rx="{(h - 10) / 2}" fill="url(#face)" '
            f'stroke="{accent}" stroke-width="2.5" filter="url(#g)"/>'
            f'<text x="{w / 2}" y="{h / 2 + size * 0.36 + dy:.1f}" text-anchor="middle" font-size="{size}" '
            f'{FONT_BOLD} fill="{accent}" letter-spacing="1.5">{label}</text>')
    return document(w, h, body, defs)


def big_play_button(state):
    s = 180
    accent, face, glow = STATES[state]
    ring = [NEON_PINK, "#ffffff", NEON_CYAN, "#5d5872"][state]
    defs = (glow_filter("g", 5 if glow else 0.01, 2) + radial("face", [(0, mix(face, "#ffffff", 0.2), 1), (1, face, 1)]))
    r = 70 if state != 2 else 66
    tri = f"{s / 2 - 22},{s / 2 - 32} {s / 2 - 22},{s / 2 + 32} {s / 2 + 34},{s / 2}"
    body = (f'<circle cx="{s / 2}" cy="{s / 2}" r="{r}" fill="url(#face)" stroke="{ring}" stroke-width="6" '
            f'filter="url(#g)"/>'
            f'<polygon points="{tri}" fill="{accent}" filter="url(#g)"/>')
    return document(s, s, body, defs)


def play_plate(colour):
    w, h = PLAY_PLATE_SIZE
    return document(w, h, f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="14" fill="{colour}"/>')


def portrait(kind):
    s = 64
    defs = glow_filter("g", 1.5) + radial("bg", [(0, "#3a2a60", 1), (1, "#140c26", 1)])
    colour = ["#8c86a0", NEON_PINK, NEON_CYAN][kind]
    body = (f'<rect x="3" y="3" width="{s - 6}" height="{s - 6}" rx="10" fill="url(#bg)" stroke="{colour}" '
            f'stroke-width="2.5" filter="url(#g)"/>'
            f'<circle cx="32" cy="25" r="10" fill="{colour}"/>'
            f'<path d="M14 56 Q16 38 32 38 Q48 38 50 56 Z" fill="{colour}"/>')
    if kind == 1:  # long hair
        body += f'<path d="M21 26 Q20 10 32 12 Q44 10 43 26 L46 40 L40 34 L24 34 L18 40 Z" fill="{colour}" fill-opacity="0.8"/>'
    if kind == 2:  # cap
        body += f'<path d="M21 20 Q32 8 43 20 L50 22 L21 22 Z" fill="{mix(colour, "#000000", 0.35)}"/>'
    return document(s, s, body, defs)


def build(renderer, res, out):
    gfx = out / "gfx" / "menu"

    def put(file, name, svg_text, w, h):
        renderer.add(svg_text, gfx / f"{name}.png", w, h)
        res.image(file, name, name)

    def frames(file, list_name, svgs, w, h):
        names = []
        for i, svg_text in enumerate(svgs):
            name = f"{list_name}_{i}"
            renderer.add(svg_text, gfx / f"{name}.png", w, h)
            names.append(name)
        res.imagelist(file, list_name, names)
        res.spritetype(file, f"st_{list_name}", list_name)

    splashes = []
    for i in range(2):
        name = f"splash_{i + 1}"
        renderer.add(splash(i), gfx / f"{name}.png", W, H)
        splashes.append(name)
    res.imagelist(LOADING, "splash_images", splashes)
    res.spritetype(LOADING, "st_splash", "splash_images")

    put(MENU, "menu_bg", menu_background(), W, H)
    svg, w, h = logo()
    put(MENU, "menu_logo", svg, w, h)
    svg, w, h = collage()
    put(MENU, "menu_collage", svg, w, h)
    for i, colour in enumerate(LIGHT_COLOURS):
        put(MENU, f"menu_light_{i + 1}", light_beam(colour), *LIGHT_SIZE)
    for i in range(SEGMENTS):
        put(MENU, f"loadbar_segment_{i + 1}", bar_segment(i), *SEGMENT_SIZE)
    put(MENU, "loadbar_frame", bar_frame(), *BAR_FRAME_SIZE)
    frames(MENU, "button_play", [big_play_button(s) for s in range(4)], 180, 180)
    for name, label in MENU_BUTTONS:
        frames(MENU, name, [sprite_button(label, s, *MENU_BUTTON_SIZE, size=17) for s in range(4)],
               *MENU_BUTTON_SIZE)
    for (name, label, colour) in PLAY_BUTTONS:
        frames(MENU, name, [sprite_button(label, s, *PLAY_BUTTON_SIZE, accent_override=colour, size=22)
                            for s in range(4)], *PLAY_BUTTON_SIZE)
        put(MENU, name.replace("button_play_", "").replace("_mode", "") + "_button_bg", play_plate(colour),
            *PLAY_PLATE_SIZE)
    frames(MENU, "profile_portrait", [portrait(k) for k in range(3)], 64, 64)
