#!/usr/bin/env python3
"""same_region.py FIRST SECOND X0 Y0 X1 Y1 [--differ]: the rectangle of the two screenshots holds
the same pixels (with --differ: not the same). Runs with the repository root in PYTHONPATH."""
import sys

from tools.common import pngio


def region(path, x0, y0, x1, y1):
    width, height, rgba = pngio.read_rgba(path)
    if not (0 <= x0 < x1 <= width and 0 <= y0 < y1 <= height):
        sys.exit(f"{path}: the rectangle {x0},{y0} - {x1},{y1} is outside its {width}x{height}")
    return [bytes(rgba[(y * width + x0) * 4:(y * width + x1) * 4]) for y in range(y0, y1)]


args = [a for a in sys.argv[1:] if a != "--differ"]
differ = "--differ" in sys.argv[1:]
if len(args) != 6:
    sys.exit(__doc__)
box = [int(value) for value in args[2:6]]
same = region(args[0], *box) == region(args[1], *box)
if differ and same:
    sys.exit(f"{args[0]} and {args[1]} show the same pixels in {box}")
if not differ and not same:
    sys.exit(f"{args[0]} and {args[1]} differ in {box}")
