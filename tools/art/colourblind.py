"""Colour-blind marks: one shape per floor colour, so a floor, its dots and its set icons can be told
apart without telling the colours apart."""
import math

from tools.common.svgkit import FLOOR_HEX, FLOOR_NAMES, document

BOARD = "game_board_rsc"
# Index by floor: green, purple, yellow, blue. The game's ColourBlindMarks keeps the same order.
SHAPES = ["circle", "triangle", "square", "diamond"]
SIZES = {"": 30, "_small": 20}


def shape_outline(shape, size):
    """The shape's SVG element centred in a size-by-size square, leaving room for the outlines."""
    c = size / 2
    r = size * 0.34
    if shape == "circle":
        return f'<circle cx="{c}" cy="{c}" r="{r:.2f}"/>'
    if shape == "square":
        s = r * 0.9
        return f'<rect x="{c - s:.2f}" y="{c - s:.2f}" width="{2 * s:.2f}" height="{2 * s:.2f}"/>'
    if shape == "triangle":
        pts = [(c + r * 1.1 * math.sin(a), c + 0.1 * r - r * 1.1 * math.cos(a)) for a in (0, 2 * math.pi / 3, 4 * math.pi / 3)]
    elif shape == "diamond":
        pts = [(c, c - r * 1.15), (c + r * 1.15, c), (c, c + r * 1.15), (c - r * 1.15, c)]
    else:
        raise ValueError(f"unknown colour-blind mark shape {shape!r}")
    return '<polygon points="' + " ".join(f"{x:.2f},{y:.2f}" for x, y in pts) + '"/>'


def mark(i, size):
    """The floor's shape in its colour, white-outlined over a dark rim so it reads on any floor."""
    outline = shape_outline(SHAPES[i], size)
    width = size / 10
    body = (f'<g stroke-linejoin="round" fill="none" stroke="#07040f" stroke-width="{2.6 * width:.2f}">{outline}</g>'
            f'<g stroke-linejoin="round" fill="{FLOOR_HEX[i]}" stroke="#ffffff" stroke-width="{width:.2f}">{outline}</g>')
    return document(size, size, body)


def build(renderer, res, out):
    gfx = out / "gfx" / "board"
    if len(set(SHAPES)) != len(FLOOR_NAMES):
        raise ValueError("every floor colour needs its own colour-blind shape")
    for i, colour in enumerate(FLOOR_NAMES):
        for suffix, size in SIZES.items():
            name = f"cb_mark_{colour}{suffix}"
            renderer.add(mark(i, size), gfx / f"{name}.png", size, size)
            res.image(BOARD, name, name)
