"""SVG helpers for the art generators: document wrapper, shared palette, batched rendering."""
import hashlib
import math
import os
import shutil
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# The club palette. Floor tints follow the gameplay tints so art and tinted dancers agree.
FLOOR_TINTS = [(0.2, 1.0, 0.2), (0.9, 0.3, 0.9), (1.0, 0.8, 0.2), (0.2, 0.4, 1.0)]
FLOOR_NAMES = ["green", "purple", "yellow", "blue"]
FLOOR_HEX = ["#33ff33", "#e64de6", "#ffcc33", "#3366ff"]
FLOOR_DEEP = ["#0b5a1a", "#5a1260", "#6e4a05", "#0e2470"]
NEON_PINK = "#ff3fd2"
NEON_CYAN = "#2ee8ff"
NEON_VIOLET = "#8b45ff"
NEON_GOLD = "#ffd23f"
NIGHT = "#0b0720"
RAINBOW = ["#ff3b3b", "#ff9b2e", "#ffe83a", "#3dff6a", "#34c6ff", "#8a4dff", "#ff45d8"]

FONT_BOLD = "font-family=\"DejaVu Sans\" font-weight=\"bold\""
FONT_DISPLAY = "font-family=\"Liberation Sans\" font-weight=\"bold\" font-style=\"italic\""


def document(width, height, body, defs=""):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
        f"<defs>{defs}</defs>{body}</svg>"
    )


def glow_filter(fid, radius, strength=1):
    """A filter that puts a soft blurred copy of the shape under it: the neon look."""
    merges = "".join('<feMergeNode in="blur"/>' for _ in range(strength))
    return (
        f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
        f'<feGaussianBlur in="SourceGraphic" stdDeviation="{radius}" result="blur"/>'
        f'<feMerge>{merges}<feMergeNode in="SourceGraphic"/></feMerge></filter>'
    )


def blur_filter(fid, radius):
    return (
        f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
        f'<feGaussianBlur stdDeviation="{radius}"/></filter>'
    )


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    fx = cx if fx is None else fx
    fy = cy if fy is None else fy
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}" fx="{fx}" fy="{fy}">{s}</radialGradient>'


def star_points(cx, cy, outer, inner, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return " ".join(pts)


def hex_rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i : i + 2], 16) for i in (0, 2, 4))


def rgb_hex(r, g, b):
    c = lambda v: max(0, min(255, int(round(v))))
    return f"#{c(r):02x}{c(g):02x}{c(b):02x}"


def mix(a, b, t):
    ra, rb = hex_rgb(a), hex_rgb(b)
    return rgb_hex(*(x + (y - x) * t for x, y in zip(ra, rb)))


class Renderer:
    """Collects SVG documents and renders them to RGBA PNG with rsvg-convert, two at a time.

    Rendered images are kept in the work folder under a hash of their SVG and size, so a build
    renders only the drawings that changed."""

    def __init__(self, work: Path):
        self.work = work / "svg"
        self.work.mkdir(parents=True, exist_ok=True)
        self.cache = work / "png-cache"
        self.cache.mkdir(parents=True, exist_ok=True)
        self.jobs = []
        self.tool = shutil.which("rsvg-convert")
        if self.tool is None:
            raise RuntimeError("rsvg-convert is missing: run scripts/setup (package librsvg2-bin)")

    def add(self, svg_text, target: Path, width, height):
        if width > 1024 or height > 1024:
            raise ValueError(f"{target.name}: {width}x{height} is larger than 1024 px a side")
        self.jobs.append((svg_text, Path(target), width, height))

    @staticmethod
    def _key(svg_text, width, height):
        return hashlib.sha256(f"{width}x{height}\n{svg_text}".encode()).hexdigest()[:32]

    def _render(self, drawing):
        """Renders one drawing into the cache, once, whichever targets share it."""
        key, svg_text, width, height = drawing
        cached = self.cache / f"{key}.png"
        if cached.exists():
            return
        # Named by the drawing's own key: two targets of one stem cannot overwrite each other's source.
        source = self.work / f"{key}.svg"
        source.write_text(svg_text, encoding="utf-8")
        rendering = cached.with_suffix(".part")
        result = subprocess.run(
            [self.tool, "-f", "png", "-w", str(width), "-h", str(height), "-o", str(rendering), str(source)],
            capture_output=True,
            text=True,
        )
        if result.returncode != 0:
            raise RuntimeError(f"rsvg-convert failed on {source}: {result.stderr.strip()}")
        rendering.replace(cached)

    def run(self):
        # Identical drawings (same SVG, same size) render once: two workers rendering the same
        # key would race on its one partial file.
        drawings = {}
        targets = []
        for svg_text, target, width, height in self.jobs:
            key = self._key(svg_text, width, height)
            drawings.setdefault(key, (key, svg_text, width, height))
            targets.append((key, target))
        workers = max(1, min(2, os.cpu_count() or 1))
        with ThreadPoolExecutor(max_workers=workers) as pool:
            list(pool.map(self._render, drawings.values()))
        for key, target in targets:
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(self.cache / f"{key}.png", target)
        self.jobs = []
