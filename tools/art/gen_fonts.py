"""Content step: bakes the game's image fonts from free Debian fonts, copies TrueType fonts and licences.

An image font is one row of glyphs in a PNG plus a metrics file: "top height spacing mode
spaceWidth count", then "c x width" per glyph, then (mode 2) a count x count kerning table.
"""
import os
import shutil
import subprocess
from pathlib import Path

from tools.common import pngio
from tools.common.paths import TOOLS
from tools.common.resdefs import ResourceFiles, element

FILE = "shared_ui"
MANIFEST = "font_resources.json"
FONT_DIRS = [Path("/usr/share/fonts/truetype/liberation2"), Path("/usr/share/fonts/truetype/dejavu")]
LICENCES = {"fonts-liberation2": "font_license_liberation", "fonts-dejavu-core": "font_license_dejavu"}
MAX_SIDE = 1024

ASCII = "".join(chr(c) for c in range(33, 127))
DIGITS = "0123456789"
UPPER = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
PUNCT = "+-,.:/%!?'&"

# name: (TrueType file, pixel height, characters, fill top, fill bottom, outline width, outline colour)
FONTS = {
    "font_small_score_numbers": ("LiberationSans-Bold", 20, DIGITS + "+-,.x", "#ffffff", "#ffe7a0", 2, "#1a0b2a"),
    "Verdana12": ("LiberationSans-Regular", 16, ASCII, "#ffffff", "#ffffff", 0, None),
    "Verdana8": ("LiberationSans-Regular", 11, ASCII, "#ffffff", "#ffffff", 0, None),
    "AlbaMatter17": ("LiberationSans-BoldItalic", 21, UPPER + DIGITS + PUNCT, "#ffffff", "#ffd6f6", 2, "#2a0b3a"),
    "font_score": ("LiberationSans-Bold", 28, DIGITS + ",", "#fff8d8", "#ffb800", 2, "#2a1400"),
    "font_combo": ("LiberationSans-BoldItalic", 38, DIGITS + "x", "#ffffff", "#e8e8e8", 3, "#ff3fd2"),
    "font_set_count": ("LiberationSans-Bold", 16, DIGITS + "x", "#ffffff", "#ffffff", 2, "#120a20"),
    "font_hud": ("LiberationSans-Bold", 15, DIGITS + ":/-", "#ffffff", "#c8f6ff", 1, "#0a0614"),
    "font_ui": ("LiberationSans-Regular", 14, ASCII, "#ffffff", "#ffffff", 0, None),
    "font_ui_title": ("LiberationSans-Bold", 22, UPPER + DIGITS + PUNCT, "#ffffff", "#e0d8ff", 2, "#1a0b2a"),
}
# name: (TrueType file, family, size in points at 96 pixels per inch, bold)
TRUETYPE = {"ui_truetype": ("LiberationSans-Regular", "Liberation Sans", 12, "false"),
            "ui_truetype_bold": ("LiberationSans-Bold", "Liberation Sans", 12, "true"),
            # font_ui (14 px) at the larger text sizes of the comfort settings, for tips, pop-ups
            # and dialogs: 17.3 and 21.3 px. A baked row of ASCII that large is wider than an
            # image may be.
            "font_ui_125": ("LiberationSans-Regular", "Liberation Sans", 13, "false"),
            "font_ui_150": ("LiberationSans-Regular", "Liberation Sans", 16, "false")}


def find_font(base):
    for folder in FONT_DIRS:
        path = folder / f"{base}.ttf"
        if path.exists():
            return path
    raise FileNotFoundError(f"font {base}.ttf not found: run scripts/setup (fonts-liberation2, fonts-dejavu-core)")


def font_baker(work: Path):
    """The FreeType baker: given by the build, or compiled here when the step runs on its own."""
    given = os.environ.get("ZEMBRALA_FONT_BAKER")
    if given and Path(given).exists():
        return Path(given)
    target = work / "font_baker"
    source = TOOLS / "font_baker" / "FontBaker.cpp"
    if not target.exists() or target.stat().st_mtime < source.stat().st_mtime:
        cflags = subprocess.run(["pkg-config", "--cflags", "--libs", "freetype2"], capture_output=True, text=True,
                                check=True).stdout.split()
        subprocess.run(["c++", "-O2", "-std=c++17", str(source), "-o", str(target)] + cflags, check=True)
    return target


def parse_glyphs(prefix: Path):
    glyphs, kerning, header = {}, {}, None
    raw = (prefix.with_suffix(".raw")).read_bytes()
    for line in prefix.with_suffix(".glyphs").read_text().splitlines():
        parts = line.split()
        if parts[0] == "font":
            header = tuple(int(v) for v in parts[1:])
        elif parts[0] == "glyph":
            code, adv, left, top, w, h, off = (int(v) for v in parts[1:])
            glyphs[chr(code)] = (adv, left, top, w, h, raw[off : off + w * h])
        elif parts[0] == "kern":
            kerning[(chr(int(parts[1])), chr(int(parts[2])))] = int(parts[3])
    return header, glyphs, kerning


def hex_rgb(h):
    return tuple(int(h[i : i + 2], 16) for i in (1, 3, 5))


def compose(name, header, glyphs, kerning, chars, top, bottom, outline, outline_colour):
    ascender, descender, _ = header
    pad = outline + 1 if outline else 0
    height = ascender - descender + 2 * pad
    baseline = pad + ascender
    cells, x = [], 0
    for c in chars:
        adv, left, gtop, w, h, _ = glyphs[c]
        lo = min(0, left)
        hi = max(adv, left + w)
        width = hi - lo + 2 * pad
        cells.append((c, x, width, pad - lo, hi - adv))
        x += width + 2
    total = x - 2
    if total > MAX_SIDE:
        raise ValueError(f"{name}: glyph row is {total} px wide, more than {MAX_SIDE}")
    cover = [[0.0] * total for _ in range(height)]
    for c, cx, _, ox, _ in cells:
        adv, left, gtop, w, h, bits = glyphs[c]
        for gy in range(h):
            y = baseline - gtop + gy
            if not 0 <= y < height:
                continue
            for gx in range(w):
                px = cx + ox + left + gx
                if 0 <= px < total:
                    cover[y][px] = max(cover[y][px], bits[gy * w + gx] / 255.0)
    ring = cover
    if outline:
        offsets = [(dx, dy, max(0.0, min(1.0, outline + 0.5 - (dx * dx + dy * dy) ** 0.5)))
                   for dy in range(-outline - 1, outline + 2) for dx in range(-outline - 1, outline + 2)]
        ring = [[0.0] * total for _ in range(height)]
        for y in range(height):
            for x0 in range(total):
                best = 0.0
                for dx, dy, weight in offsets:
                    yy, xx = y + dy, x0 + dx
                    if weight and 0 <= yy < height and 0 <= xx < total and cover[yy][xx]:
                        best = max(best, cover[yy][xx] * weight)
                ring[y][x0] = best
    t_rgb, b_rgb = hex_rgb(top), hex_rgb(bottom)
    o_rgb = hex_rgb(outline_colour) if outline else (0, 0, 0)
    pixels = bytearray(total * height * 4)
    for y in range(height):
        t = min(1.0, max(0.0, (y - (baseline - ascender)) / max(1, ascender)))
        fill = [t_rgb[i] + (b_rgb[i] - t_rgb[i]) * t for i in range(3)]
        for x0 in range(total):
            fa = cover[y][x0]
            oa = ring[y][x0] if outline else 0.0
            a = fa + oa * (1 - fa)
            if a <= 0:
                continue
            rgb = [(fill[i] * fa + o_rgb[i] * oa * (1 - fa)) / a for i in range(3)]
            k = (y * total + x0) * 4
            pixels[k : k + 4] = bytes((round(rgb[0]), round(rgb[1]), round(rgb[2]), round(a * 255)))
    return total, height, pixels, cells, pad


def metrics_text(chars, cells, pad, height, space, kerning):
    overhang = {c: extra for c, _, _, _, extra in cells}
    table = [[kerning.get((a, b), 0) - overhang[a] for b in chars] for a in chars]
    mode = 2 if any(v for row in table for v in row) else 1
    lines = [f"0 {height} {-2 * pad} {mode} {space} {len(chars)}"]
    lines += [f"{c} {x} {width}" for c, x, width, _, _ in cells]
    if mode == 2:
        lines += [" ".join(str(max(-128, min(127, v))) for v in row) for row in table]
    return "\n".join(lines) + "\n"


def build(data: Path, out: Path, work: Path):
    baker = font_baker(work)
    res = ResourceFiles()
    fonts_out = out / "fonts"
    fonts_out.mkdir(parents=True, exist_ok=True)
    scratch = work / "fonts"
    scratch.mkdir(parents=True, exist_ok=True)
    for name, (ttf, px, chars, top, bottom, outline, ocolour) in FONTS.items():
        prefix = scratch / name
        subprocess.run([str(baker), str(find_font(ttf)), str(px), " " + chars, str(prefix)], check=True)
        header, glyphs, kerning = parse_glyphs(prefix)
        width, height, pixels, cells, pad = compose(name, header, glyphs, kerning, chars, top, bottom, outline,
                                                    ocolour)
        pngio.write_rgba(fonts_out / f"{name}.png", width, height, pixels)
        # Every advance is the cell width plus the (negative) spacing, the blank's too.
        space = glyphs[" "][0] + 2 * pad
        (fonts_out / f"{name}.txt").write_text(metrics_text(chars, cells, pad, height, space, kerning),
                                                encoding="ascii")
        res.add(FILE, element("font", [("name", name), ("src", name)]))
    for name, (ttf, face, size, bold) in TRUETYPE.items():
        shutil.copyfile(find_font(ttf), fonts_out / f"{ttf}.ttf")
        res.add(FILE, element("truetype", [("name", name), ("face", face), ("src", ttf), ("size", size),
                                           ("bold", bold)]))
    licences = out / "licenses"
    licences.mkdir(parents=True, exist_ok=True)
    for package, base in LICENCES.items():
        shutil.copyfile(Path("/usr/share/doc") / package / "copyright", licences / f"{base}.txt")
    res.save(work / MANIFEST)
