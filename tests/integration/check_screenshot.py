#!/usr/bin/env python3
"""check_screenshot.py FILE: the PNG is a full 800 x 600 frame with a picture on it, not one colour.
Runs with the repository root in PYTHONPATH."""
import sys

from tools.common import pngio

width, height, rgba = pngio.read_rgba(sys.argv[1])
if (width, height) != (800, 600):
    sys.exit(f"{sys.argv[1]} is {width}x{height}, not 800x600")
# Every 97th pixel is enough to tell a picture from a blank or nearly blank screen.
colours = {bytes(rgba[i:i + 3]) for i in range(0, len(rgba), 4 * 97)}
if len(colours) < 20:
    sys.exit(f"{sys.argv[1]} is nearly blank: {len(colours)} colours")
