#!/usr/bin/env python3
"""mean_luminance.py FILE LOW HIGH: the picture's mean luminance (0..1, Rec. 709 weights) lies
between LOW and HIGH. Runs with the repository root in PYTHONPATH."""
import sys

from tools.common import pngio

path, low, high = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
width, height, rgba = pngio.read_rgba(path)
total = 0.0
for i in range(0, len(rgba), 4):
    total += 0.2126 * rgba[i] + 0.7152 * rgba[i + 1] + 0.0722 * rgba[i + 2]
mean = total / (width * height) / 255.0
print(f"mean luminance {mean:.3f}")
if not low <= mean <= high:
    sys.exit(f"{path}: mean luminance {mean:.3f} is outside {low}..{high}")
