"""Where everything sits on the 800 x 600 game board; shared by the art and the layout."""
import math

CENTER = (400.0, 388.0)  # middle of the round dance floor
RX, RY = 300.0, 172.0  # the floor's ellipse radii
HUB = 0.17  # hub radius as a fraction of the ellipse
GAP = 3.0  # half the width of the cross between the floors
MARGIN = 10  # glow margin around a floor image

DANCER_W, DANCER_H = 28, 46
SET_ICON = 24

# Floor index -> (name, angle range in degrees on screen, y grows down).
FLOORS = [
    ("green", 90.0, 180.0),  # bottom left
    ("purple", 270.0, 360.0),  # top right
    ("yellow", 180.0, 270.0),  # top left
    ("blue", 0.0, 90.0),  # bottom right
]


def floor_box(index):
    """The board rectangle (x, y, w, h) of a floor image, including its glow margin."""
    _, a0, _ = FLOORS[index]
    left = a0 in (90.0, 180.0)
    top = a0 in (180.0, 270.0)
    x0 = CENTER[0] - RX if left else CENTER[0] + GAP
    y0 = CENTER[1] - RY if top else CENTER[1] + GAP
    w = RX - GAP
    h = RY - GAP
    return (int(x0) - MARGIN, int(y0) - MARGIN, int(w) + 2 * MARGIN, int(h) + 2 * MARGIN)


def ellipse_point(r, deg):
    a = math.radians(deg)
    return (CENTER[0] + RX * r * math.cos(a), CENTER[1] + RY * r * math.sin(a))


def quadrant_path(index, r_in=HUB, r_out=1.0, gap=GAP, offset=(0.0, 0.0)):
    """SVG path of a floor quadrant in board coordinates shifted by -offset."""
    _, a0, a1 = FLOORS[index]
    ox, oy = offset
    sx = -1 if a0 in (90.0, 180.0) else 1
    sy = -1 if a0 in (180.0, 270.0) else 1
    pts = []
    steps = 48
    for i in range(steps + 1):
        deg = a0 + (a1 - a0) * i / steps
        x, y = ellipse_point(r_out, deg)
        pts.append((x, y))
    for i in range(steps, -1, -1):
        deg = a0 + (a1 - a0) * i / steps
        x, y = ellipse_point(r_in, deg)
        pts.append((x, y))
    # Clamp to the floor's side of the cross so the floors stand apart.
    moved = []
    for x, y in pts:
        x = min(x, CENTER[0] - gap) if sx < 0 else max(x, CENTER[0] + gap)
        y = min(y, CENTER[1] - gap) if sy < 0 else max(y, CENTER[1] + gap)
        moved.append((x - ox, y - oy))
    d = "M" + " L".join(f"{x:.2f} {y:.2f}" for x, y in moved) + " Z"
    return d


def tile_path(index, r0, r1, t0, t1, offset):
    """An annular tile of a floor: radius fractions r0..r1, angle fractions t0..t1 of the quadrant."""
    _, a0, a1 = FLOORS[index]
    ox, oy = offset
    pts = []
    n = 6
    for i in range(n + 1):
        deg = a0 + (a1 - a0) * (t0 + (t1 - t0) * i / n)
        pts.append(ellipse_point(r1, deg))
    for i in range(n, -1, -1):
        deg = a0 + (a1 - a0) * (t0 + (t1 - t0) * i / n)
        pts.append(ellipse_point(r0, deg))
    return "M" + " L".join(f"{x - ox:.2f} {y - oy:.2f}" for x, y in pts) + " Z"


def meter_points(index):
    """Seven crowd lights along the outer rim of a floor, first one nearest the cross."""
    _, a0, a1 = FLOORS[index]
    pts = []
    for i in range(7):
        t = 0.2 + 0.6 * i / 6
        # Lights run from the vertical cross outwards on every floor.
        deg = a0 + (a1 - a0) * t if a0 in (0.0, 180.0) else a1 - (a1 - a0) * t
        pts.append(ellipse_point(0.955, deg))
    return pts


def dancer_spots(index):
    """Feet positions of the front spot and the 20 crowd spots of a floor, nearest the front first."""
    _, a0, a1 = FLOORS[index]
    mid = (a0 + a1) / 2
    front = ellipse_point(0.36, mid)
    candidates = []
    rings = [0.42, 0.52, 0.62, 0.72, 0.82]
    for ri, r in enumerate(rings):
        count = 4 + ri
        for j in range(count):
            t = (j + 0.5 + (0.25 if ri % 2 else 0.0)) / (count + 0.5)
            deg = a0 + (a1 - a0) * (0.08 + 0.84 * t)
            candidates.append(ellipse_point(r, deg))
    candidates.sort(key=lambda p: (math.hypot(p[0] - front[0], (p[1] - front[1]) * 1.6), p[0], p[1]))
    crowd = [p for p in candidates if math.hypot(p[0] - front[0], p[1] - front[1]) > 18][:20]
    return [front] + crowd


def queue_spots(index):
    """Feet positions of the five wait spots, the first nearest the floor."""
    _, a0, _ = FLOORS[index]
    left = a0 in (90.0, 180.0)
    top = a0 in (180.0, 270.0)
    y = 196.0 if top else 588.0
    xs = [318 - 32 * i for i in range(5)] if left else [482 + 32 * i for i in range(5)]
    return [(x, y) for x in xs]


def set_nodes(index):
    """Top-left corners of the five set badges of a floor, in a column at the screen edge."""
    _, a0, _ = FLOORS[index]
    left = a0 in (90.0, 180.0)
    top = a0 in (180.0, 270.0)
    x = 4.0 if left else 704.0
    y0 = 104.0 if top else 352.0
    return [(x, y0 + 48.0 * i) for i in range(5)]
