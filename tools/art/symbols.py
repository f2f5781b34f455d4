"""The beat symbols as vector pictograms in a 100 x 100 box.

Every pictogram takes a main fill and a detail colour, so the same drawing serves the
white (tinted at run time) icons, the pre-coloured rainbow icons, keyholes and cursors.
"""
from tools.common.svgkit import star_points

SYMBOLS = ["score", "keyboard", "shoe", "cube", "glasses", "guitar"]
# Cursor image names use the alternative type words of the beat-line format.
CURSOR_WORD = {"plain": "plain", "score": "score", "keyboard": "star", "shoe": "square",
               "cube": "circle", "glasses": "heart", "guitar": "diamond"}


def keyboard(fill, detail):
    keys = "".join(
        f'<rect x="{14 + i * 10.3:.1f}" y="46" width="8.6" height="30" rx="1.5" fill="{fill}"/>' for i in range(7)
    )
    blacks = "".join(
        f'<rect x="{21.2 + i * 10.3:.1f}" y="46" width="5.4" height="17" rx="1" fill="{detail}"/>'
        for i in (0, 1, 3, 4, 5)
    )
    return (
        f'<rect x="6" y="24" width="88" height="58" rx="9" fill="{fill}" stroke="{detail}" stroke-width="4"/>'
        f'<rect x="11" y="43" width="78" height="36" rx="3" fill="{detail}"/>{keys}{blacks}'
        f'<circle cx="22" cy="34" r="4.5" fill="{detail}"/><circle cx="36" cy="34" r="4.5" fill="{detail}"/>'
        f'<rect x="50" y="30" width="36" height="8" rx="3" fill="{detail}"/>'
    )


def shoe(fill, detail):
    return (
        f'<path d="M10 70 C10 56 14 46 20 40 L30 24 C34 20 40 22 44 28 C50 38 58 44 72 48 '
        f'C86 52 94 58 94 68 L94 74 C94 78 92 80 88 80 L14 80 C11 80 10 77 10 74 Z" '
        f'fill="{fill}" stroke="{detail}" stroke-width="4" stroke-linejoin="round"/>'
        f'<path d="M10 70 L94 70" stroke="{detail}" stroke-width="5"/>'
        f'<path d="M36 34 L48 44 M42 30 L54 41 M48 28 L58 38" stroke="{detail}" stroke-width="4" '
        f'stroke-linecap="round"/>'
        f'<path d="M60 58 C70 54 80 56 88 62" stroke="{detail}" stroke-width="3.5" fill="none" '
        f'stroke-linecap="round"/>'
    )


def cube(fill, detail):
    return (
        f'<path d="M50 10 L88 30 L88 72 L50 92 L12 72 L12 30 Z" fill="{fill}" stroke="{detail}" '
        f'stroke-width="4" stroke-linejoin="round"/>'
        f'<path d="M50 52 L88 30 M50 52 L12 30 M50 52 L50 92" stroke="{detail}" stroke-width="4" '
        f'stroke-linejoin="round"/>'
        f'<path d="M12 30 L50 10 L88 30 L50 52 Z" fill="#ffffff" fill-opacity="0.45"/>'
        f'<path d="M50 52 L88 30 L88 72 L50 92 Z" fill="#000000" fill-opacity="0.22"/>'
    )


def glasses(fill, detail):
    frame = (f'<path d="M8 38 L46 38 L44 58 C42 70 30 74 20 70 C12 66 8 56 8 46 Z" />'
             f'<path d="M92 38 L54 38 L56 58 C58 70 70 74 80 70 C88 66 92 56 92 46 Z"/>')
    return (
        f'<path d="M4 40 L96 40" stroke="{detail}" stroke-width="9" stroke-linecap="round"/>'
        f'<path d="M4 40 L96 40" stroke="{fill}" stroke-width="4" stroke-linecap="round"/>'
        f'<g fill="{detail}" stroke="{fill}" stroke-width="5" stroke-linejoin="round">{frame}</g>'
        f'<path d="M15 44 L27 44 L19 58 Z" fill="#ffffff" fill-opacity="0.85"/>'
        f'<path d="M61 44 L73 44 L65 58 Z" fill="#ffffff" fill-opacity="0.85"/>'
        f'<path d="M46 42 C48 37 52 37 54 42" stroke="{fill}" stroke-width="5" fill="none"/>'
    )


def guitar(fill, detail):
    return (
        f'<g transform="rotate(-40 50 50)">'
        f'<rect x="45" y="2" width="10" height="52" rx="2" fill="{fill}" stroke="{detail}" stroke-width="3"/>'
        f'<rect x="41" y="-4" width="18" height="12" rx="3" fill="{detail}"/>'
        f'<path d="M50 46 C64 44 72 52 68 62 C66 68 74 70 74 80 C74 94 62 100 50 100 '
        f'C38 100 26 94 26 80 C26 70 34 68 32 62 C28 52 36 44 50 46 Z" fill="{fill}" '
        f'stroke="{detail}" stroke-width="4" stroke-linejoin="round"/>'
        f'<rect x="40" y="66" width="20" height="5" rx="2" fill="{detail}"/>'
        f'<rect x="40" y="78" width="20" height="5" rx="2" fill="{detail}"/>'
        f'<path d="M50 8 L50 90" stroke="{detail}" stroke-width="1.6"/>'
        f'</g>'
    )


def score(fill, detail):
    return (
        f'<polygon points="{star_points(50, 52, 46, 20)}" fill="{fill}" stroke="{detail}" '
        f'stroke-width="4" stroke-linejoin="round"/>'
        f'<polygon points="{star_points(50, 52, 24, 10)}" fill="#ffffff" fill-opacity="0.55"/>'
        f'<circle cx="50" cy="54" r="6" fill="{detail}"/>'
    )


def plain(fill, detail):
    return (
        f'<circle cx="50" cy="50" r="24" fill="{fill}" stroke="{detail}" stroke-width="4"/>'
        f'<circle cx="43" cy="43" r="8" fill="#ffffff" fill-opacity="0.6"/>'
    )


DRAW = {"score": score, "keyboard": keyboard, "shoe": shoe, "cube": cube, "glasses": glasses,
        "guitar": guitar, "plain": plain}


def pictogram(kind, fill, detail, x=0, y=0, size=100):
    """The pictogram of a symbol placed in a square of the given size."""
    s = size / 100.0
    return f'<g transform="translate({x:.2f} {y:.2f}) scale({s:.4f})">{DRAW[kind](fill, detail)}</g>'
