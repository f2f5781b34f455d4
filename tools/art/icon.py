"""The application icon: the four coloured dance floors around the target ring, one symbol
falling in, on a night-club tile. Writes the scalable SVG and the PNG sizes of the hicolor theme."""
import argparse
import math
import shutil
import sys
from pathlib import Path

from tools.common import svgkit as sk

# The sizes desktops look for in the hicolor theme.
PNG_SIZES = [16, 24, 32, 48, 64, 128, 256, 512]
NAME = "zembrala"


def floor_quadrant(index, cx, cy, inner, outer):
    """One quarter ring, the floors in play order clockwise from the top left."""
    start = math.radians(180 + 90 * index + 4)
    end = math.radians(180 + 90 * (index + 1) - 4)

    def point(radius, angle):
        return f"{cx + radius * math.cos(angle):.2f},{cy + radius * math.sin(angle):.2f}"

    return (
        f'<path d="M{point(outer, start)} A{outer},{outer} 0 0 1 {point(outer, end)} '
        f'L{point(inner, end)} A{inner},{inner} 0 0 0 {point(inner, start)} Z" '
        f'fill="url(#floor{index})" stroke="{sk.FLOOR_HEX[index]}" stroke-width="3" filter="url(#glow)"/>'
    )


def icon_svg():
    size = 256
    cx, cy = 128, 136
    defs = [
        sk.linear("tile", [(0, "#2a1160", 1), (0.55, sk.NIGHT, 1), (1, "#05030f", 1)]),
        sk.radial("spot", [(0, sk.NEON_VIOLET, 0.55), (1, sk.NEON_VIOLET, 0)], cy=0.55, r=0.5),
        sk.glow_filter("glow", 3),
        sk.glow_filter("bigglow", 6, 2),
    ]
    for i in range(4):
        defs.append(sk.radial(f"floor{i}", [(0, sk.FLOOR_HEX[i], 1), (1, sk.FLOOR_DEEP[i], 1)],
                              cx=0.5, cy=0.5, r=0.7))
    body = [
        f'<rect x="8" y="8" width="240" height="240" rx="44" fill="url(#tile)"/>',
        f'<rect x="8" y="8" width="240" height="240" rx="44" fill="url(#spot)"/>',
        f'<rect x="10" y="10" width="236" height="236" rx="42" fill="none" stroke="{sk.NEON_PINK}" '
        f'stroke-width="4" filter="url(#glow)"/>',
    ]
    body += [floor_quadrant(i, cx, cy, 44, 96) for i in range(4)]
    # The target ring the symbols fall into.
    body.append(f'<circle cx="{cx}" cy="{cy}" r="34" fill="none" stroke="{sk.NEON_CYAN}" stroke-width="7" '
                f'filter="url(#bigglow)"/>')
    body.append(f'<circle cx="{cx}" cy="{cy}" r="14" fill="#ffffff" opacity="0.9"/>')
    # A star symbol on its way down, with its trail.
    body.append(f'<path d="M{cx},22 L{cx},78" stroke="{sk.NEON_GOLD}" stroke-width="6" stroke-linecap="round" '
                f'opacity="0.45"/>')
    body.append(f'<polygon points="{sk.star_points(cx, 70, 26, 11)}" fill="{sk.NEON_GOLD}" stroke="#fff6c8" '
                f'stroke-width="3" stroke-linejoin="round" filter="url(#glow)"/>')
    return sk.document(size, size, "".join(body), "".join(defs))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="folder for NAME.svg and hicolor/SIZExSIZE/apps/")
    parser.add_argument("--work", type=Path, required=True, help="render cache folder")
    args = parser.parse_args(argv)
    svg = icon_svg()
    args.out.mkdir(parents=True, exist_ok=True)
    (args.out / f"{NAME}.svg").write_text(svg, encoding="utf-8")
    renderer = sk.Renderer(args.work)
    # The renderer names its sources after the target, so each size gets its own name first.
    rendered = args.work / "icon"
    for size in PNG_SIZES:
        renderer.add(svg, rendered / f"{NAME}-{size}.png", size, size)
    renderer.run()
    for size in PNG_SIZES:
        target = args.out / f"{size}x{size}" / f"{NAME}.png"
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(rendered / f"{NAME}-{size}.png", target)
    return 0


if __name__ == "__main__":
    sys.exit(main())
