#!/usr/bin/env python3
"""lit_pixels.py FIRST SECOND X0 Y0 X1 Y1: the bright pixels of the rectangle do not pile up from
the first screenshot to the second. A screen that changes there (a clock) keeps about as many lit
pixels; one drawn over its last frame gains the union of every state it showed. Runs with the
repository root in PYTHONPATH."""
import sys

from tools.common import pngio

# A clock's digits change their shapes a little; piled-up digits add a third and more.
ALLOWED_GROWTH = 0.15


def lit(path, x0, y0, x1, y1):
    width, _, rgba = pngio.read_rgba(path)
    count = 0
    for y in range(y0, y1):
        for x in range(x0, x1):
            i = (y * width + x) * 4
            if rgba[i] + rgba[i + 1] + rgba[i + 2] > 300:
                count += 1
    return count


first, second = sys.argv[1], sys.argv[2]
box = [int(value) for value in sys.argv[3:7]]
before, after = lit(first, *box), lit(second, *box)
if before == 0:
    sys.exit(f"nothing is lit in {box} of {first}")
if after > before * (1 + ALLOWED_GROWTH):
    sys.exit(f"{after} lit pixels in {box} of {second}, {before} in {first}: the frames pile up")
