"""The beat editor's own controls in the club's neon: a compact push button (normal, hovered,
pressed, disabled) for the transport and file commands, and a radio dot (normal, hovered,
checked, disabled) for the colour, symbol and randomizer choices."""
from tools.common.svgkit import NEON_CYAN, NEON_GOLD, NEON_PINK, document, glow_filter, linear, mix

EDITOR = "EditMode"
BUTTON_SIZE = (104, 32)
RADIO_SIZE = 20
# Accent and face of the four states.
BUTTON_STATES = [(NEON_CYAN, "#1d1438"), ("#ffffff", "#34245e"), (NEON_PINK, "#4c1848"), ("#5d5872", "#17131f")]
RADIO_STATES = [(NEON_CYAN, "#140c26"), ("#ffffff", "#2a1d4a"), (NEON_GOLD, "#4c3a10"), ("#5d5872", "#17131f")]


def button(state, w=BUTTON_SIZE[0], h=BUTTON_SIZE[1]):
    accent, face = BUTTON_STATES[state]
    defs = glow_filter("g", 1.4 if state != 3 else 0.01) + linear(
        "f", [(0, mix(face, "#ffffff", 0.18), 1), (1, face, 1)])
    dy = 1 if state == 2 else 0
    return document(w, h, f'<rect x="3" y="{3 + dy}" width="{w - 6}" height="{h - 6}" rx="7" fill="url(#f)" '
                          f'stroke="{accent}" stroke-width="2" filter="url(#g)"/>', defs)


def radio(state, s=RADIO_SIZE):
    accent, face = RADIO_STATES[state]
    defs = glow_filter("g", 1.2 if state != 3 else 0.01)
    ring = (f'<circle cx="{s / 2}" cy="{s / 2}" r="{s / 2 - 3}" fill="{face}" stroke="{accent}" '
            f'stroke-width="2" filter="url(#g)"/>')
    dot = f'<circle cx="{s / 2}" cy="{s / 2}" r="4" fill="{accent}"/>' if state == 2 else ""
    return document(s, s, ring + dot, defs)


def build(renderer, res, out):
    gfx = out / "gfx" / "editor"

    def frames(list_name, svgs, w, h):
        names = []
        for i, svg_text in enumerate(svgs):
            name = f"{list_name}_{i}"
            renderer.add(svg_text, gfx / f"{name}.png", w, h)
            names.append(name)
        res.imagelist(EDITOR, list_name, names)

    frames("edit_button", [button(s) for s in range(4)], *BUTTON_SIZE)
    frames("edit_radio", [radio(s) for s in range(4)], RADIO_SIZE, RADIO_SIZE)
