#!/usr/bin/env python3
"""check_letterbox.py SCREEN.xwd FRAME_W FRAME_H [PNG]: the screen, as `xwd -root` wrote it, shows
the frame letterboxed: scaled to fit and centred, the bars pure black, and each frame pixel drawn
whole (a block of screen pixels, no blend of its neighbours). PNG, when given, receives the screen.
Exits 1 with the first fault found. Runs with the repository root in PYTHONPATH."""
import struct
import sys

from tools.common import pngio


def read_xwd(path):
    """(width, height, rows of (r, g, b) tuples) of a TrueColor ZPixmap XWD file."""
    data = open(path, "rb").read()
    if len(data) < 100:
        sys.exit(f"{path}: too short for an XWD header")
    fields = struct.unpack(">25I", data[:100])
    header_size, version, pixmap_format, _depth, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks = fields[14:17]
    ncolors = fields[19]
    # xwd writes 24 bits a pixel when the screen holds windows of several visuals.
    if version != 7 or pixmap_format != 2 or bits_per_pixel not in (24, 32):
        sys.exit(f"{path}: not a 24- or 32-bit ZPixmap XWD file (version {version}, format {pixmap_format}, "
                 f"{bits_per_pixel} bits a pixel)")
    start = header_size + ncolors * 12
    if len(data) < start + bytes_per_line * height:
        sys.exit(f"{path}: cut off: {len(data)} bytes for {width}x{height}")
    shifts = [(m & -m).bit_length() - 1 for m in masks]
    size = bits_per_pixel // 8
    order = "little" if byte_order == 0 else "big"
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line:start + y * bytes_per_line + width * size]
        values = [int.from_bytes(line[i:i + size], order) for i in range(0, len(line), size)]
        rows.append([tuple((p & m) >> s for m, s in zip(masks, shifts)) for p in values])
    return width, height, rows


def fit(frame_w, frame_h, screen_w, screen_h):
    """Where the frame goes: the engine's letterbox rule."""
    if screen_w * frame_h <= screen_h * frame_w:
        w, h = screen_w, frame_h * screen_w // frame_w
    else:
        w, h = frame_w * screen_h // frame_h, screen_h
    return (screen_w - w) // 2, (screen_h - h) // 2, w, h


def check(width, height, rows, frame_w, frame_h):
    x0, y0, w, h = fit(frame_w, frame_h, width, height)
    black = (0, 0, 0)
    for y in range(height):
        for x in range(width):
            inside = x0 <= x < x0 + w and y0 <= y < y0 + h
            if not inside and rows[y][x] != black:
                return f"the bar pixel ({x}, {y}) is {rows[y][x]}, not black"
    # The picture reaches the frame's sides exactly, and its top and bottom near enough (a title
    # may fade to black there).
    lit_x = [x for x in range(x0, x0 + w) if any(rows[y][x] != black for y in range(y0, y0 + h))]
    lit_y = [y for y in range(y0, y0 + h) if any(p != black for p in rows[y][x0:x0 + w])]
    if not lit_x:
        return "the screen is black"
    margin = h // 50
    if lit_x[0] != x0 or lit_x[-1] != x0 + w - 1 or lit_y[0] > y0 + margin or lit_y[-1] < y0 + h - 1 - margin:
        return (f"the picture spans x {lit_x[0]}-{lit_x[-1]}, y {lit_y[0]}-{lit_y[-1]}; the letterbox puts the "
                f"frame at x {x0}-{x0 + w - 1}, y {y0}-{y0 + h - 1}")
    # Enlarged without a filter, a frame of n columns over w screen columns repeats w - n of them
    # whole; a filter would blend every one. A detailed picture has few equal columns otherwise.
    columns = [tuple(rows[y][x] for y in range(y0, y0 + h)) for x in range(x0, x0 + w)]
    lines = [tuple(rows[y][x0:x0 + w]) for y in range(y0, y0 + h)]
    for name, seq, extra, count in (("columns", columns, w - frame_w, frame_w), ("rows", lines, h - frame_h, frame_h)):
        same = sum(1 for a, b in zip(seq, seq[1:]) if a == b)
        if same < extra:
            return (f"only {same} pairs of neighbouring {name} are equal where {extra} frame {name} drawn "
                    f"twice would give {extra}: the frame is blurred by a filter")
        if len(seq) - 1 - same < count * 3 // 4:
            return f"the picture is too plain to judge: only {len(seq) - 1 - same} neighbouring {name} differ"
    return None


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    width, height, rows = read_xwd(sys.argv[1])
    if len(sys.argv) == 5:
        pngio.write_rgba(sys.argv[4], width, height, bytes(v for row in rows for p in row for v in (*p, 255)))
    fault = check(width, height, rows, int(sys.argv[2]), int(sys.argv[3]))
    if fault:
        sys.exit(f"{sys.argv[1]} ({width}x{height}): {fault}")


if __name__ == "__main__":
    main()
