"""The controls every screen is built from, in the club's neon: a push button, check box and
radio button (four frames off, four on: normal, hovered, pressed, disabled), a slider's channel
(three slices) and thumb, a text field's frame and cursor, and the panel and dialog frames
(nine slices each, cut from one drawing so that they join without seams)."""
from pathlib import Path

from tools.common import pngio
from tools.common.svgkit import (FONT_BOLD, NEON_CYAN, NEON_PINK, NEON_VIOLET, Renderer, document, glow_filter, linear,
                                 mix)

UI = "shared_ui"
# Accent and face colour of the four states: normal, hovered, pressed, disabled.
STATES = [(NEON_CYAN, "#1d1438"), ("#ffffff", "#34245e"), (NEON_PINK, "#4c1848"), ("#5d5872", "#17131f")]
NINE = 96  # a nine-slice drawing's side
CORNER = 24


def push_button(state, w=160, h=40):
    accent, face = STATES[state]
    defs = glow_filter("g", 1.6 if state != 3 else 0.01) + linear("f", [(0, mix(face, "#ffffff", 0.15), 1), (1, face, 1)])
    dy = 1 if state == 2 else 0
    return document(w, h, f'<rect x="4" y="{4 + dy}" width="{w - 8}" height="{h - 8}" rx="9" fill="url(#f)" '
                          f'stroke="{accent}" stroke-width="2.2" filter="url(#g)"/>', defs)


def toggle(kind, checked, state, s=28):
    accent, face = STATES[state]
    defs = glow_filter("g", 1.3 if state != 3 else 0.01)
    if kind == "check":
        box = f'<rect x="4" y="4" width="{s - 8}" height="{s - 8}" rx="5" fill="{face}" stroke="{accent}" ' \
              f'stroke-width="2" filter="url(#g)"/>'
        mark = (f'<path d="M8 14 L12.5 19 L20.5 9" fill="none" stroke="{accent}" stroke-width="3" '
                f'stroke-linecap="round" stroke-linejoin="round"/>') if checked else ""
    else:
        box = f'<circle cx="{s / 2}" cy="{s / 2}" r="{s / 2 - 4}" fill="{face}" stroke="{accent}" ' \
              f'stroke-width="2" filter="url(#g)"/>'
        mark = f'<circle cx="{s / 2}" cy="{s / 2}" r="5" fill="{accent}"/>' if checked else ""
    return document(s, s, box + mark, defs)


def slider_channel(w=60, h=16):
    defs = linear("c", [(0, "#0b0618", 1), (1, "#2a1a48", 1)])
    return document(w, h, f'<rect x="2" y="4" width="{w - 4}" height="{h - 8}" rx="4" fill="url(#c)" '
                          f'stroke="{NEON_VIOLET}" stroke-width="1.5"/>', defs)


def slider_thumb(state, s=22):
    accent, face = STATES[state]
    defs = glow_filter("g", 1.5 if state != 3 else 0.01)
    return document(s, s, f'<circle cx="{s / 2}" cy="{s / 2}" r="{s / 2 - 3}" fill="{face}" stroke="{accent}" '
                          f'stroke-width="2.5" filter="url(#g)"/>', defs)


def frame_drawing(kind):
    if kind == "field":
        fill, stroke, glow = "#0b0618", NEON_CYAN, 1.0
    elif kind == "panel":
        fill, stroke, glow = "#140c26", NEON_VIOLET, 1.6
    else:
        fill, stroke, glow = "#1a0f30", NEON_PINK, 2.4
    defs = glow_filter("g", glow)
    return document(NINE, NINE, f'<rect x="6" y="6" width="{NINE - 12}" height="{NINE - 12}" rx="14" '
                                f'fill="{fill}" fill-opacity="0.92" stroke="{stroke}" stroke-width="2.5" '
                                f'filter="url(#g)"/>', defs)


def cursor_frame(on, w=2, h=18):
    return document(w, h, f'<rect width="{w}" height="{h}" fill="#ffffff" fill-opacity="{1 if on else 0}"/>')


def cut_nine(source: Path, folder: Path, name):
    """Cuts a drawing into its nine slices, row by row, and returns their base names."""
    width, height, rgba = pngio.read_rgba(source)
    edges = [(0, CORNER), (CORNER, width - CORNER), (width - CORNER, width)]
    rows = [(0, CORNER), (CORNER, height - CORNER), (height - CORNER, height)]
    names = []
    for r, (y0, y1) in enumerate(rows):
        for c, (x0, x1) in enumerate(edges):
            part = bytearray()
            for y in range(y0, y1):
                part += rgba[(y * width + x0) * 4:(y * width + x1) * 4]
            slice_name = f"{name}_{r * 3 + c}"
            pngio.write_rgba(folder / f"{slice_name}.png", x1 - x0, y1 - y0, bytes(part))
            names.append(slice_name)
    return names


def cut_three(source: Path, folder: Path, name, side):
    width, height, rgba = pngio.read_rgba(source)
    names = []
    for k, (x0, x1) in enumerate([(0, side), (side, width - side), (width - side, width)]):
        part = bytearray()
        for y in range(height):
            part += rgba[(y * width + x0) * 4:(y * width + x1) * 4]
        slice_name = f"{name}_{k}"
        pngio.write_rgba(folder / f"{slice_name}.png", x1 - x0, height, bytes(part))
        names.append(slice_name)
    return names


def build(renderer, res, out):
    gfx = out / "gfx" / "ui"

    def frames(list_name, svgs, w, h):
        names = []
        for i, svg_text in enumerate(svgs):
            name = f"{list_name}_{i}"
            renderer.add(svg_text, gfx / f"{name}.png", w, h)
            names.append(name)
        res.imagelist(UI, list_name, names)

    frames("ui_push_button", [push_button(s) for s in range(4)], 160, 40)
    frames("ui_checkbox", [toggle("check", c, s) for c in (False, True) for s in range(4)], 28, 28)
    frames("ui_radio", [toggle("radio", c, s) for c in (False, True) for s in range(4)], 28, 28)
    frames("ui_slider_thumb", [slider_thumb(s) for s in range(4)], 22, 22)
    frames("ui_text_cursor", [cursor_frame(True), cursor_frame(False)], 2, 18)

    # Slices are cut from whole drawings, rendered first into the work folder.
    work = Path(renderer.work).parent / "ui_kit"
    own = Renderer(Path(renderer.work).parent)
    sources = {"ui_slider_channel": (slider_channel(), 60, 16)}
    for kind, list_name in (("field", "ui_text_field"), ("panel", "ui_panel"), ("dialog", "ui_dialog_frame")):
        sources[list_name] = (frame_drawing(kind), NINE, NINE)
    for list_name, (svg_text, w, h) in sources.items():
        own.add(svg_text, work / f"{list_name}.png", w, h)
    own.run()
    gfx.mkdir(parents=True, exist_ok=True)
    res.imagelist(UI, "ui_slider_channel", cut_three(work / "ui_slider_channel.png", gfx, "ui_slider_channel", 8))
    for list_name in ("ui_text_field", "ui_panel", "ui_dialog_frame"):
        res.imagelist(UI, list_name, cut_nine(work / f"{list_name}.png", gfx, list_name))
