"""Finishing step: composes a picture of the board in play from the built data.

It places the board's images where gameboardLayout and bg_city_1Layout put them, draws texts
with the baked image fonts, and adds a plausible moment of play (dancers tinted by their floors,
falling dots, the target ring, a verdict), so the art can be judged before the game can draw.
Writes preview_board.png into the work folder.
"""
import base64
import random
import subprocess
import xml.etree.ElementTree as ET
from pathlib import Path

from tools.art import board_geometry as geo
from tools.common import pngio

FLOOR_TINT = [(0.2, 1.0, 0.2), (0.9, 0.3, 0.9), (1.0, 0.8, 0.2), (0.2, 0.4, 1.0)]
CROWD = {"Floor_green": 9, "Floor_purple": 15, "Floor_yellow": 5, "Floor_blue": 12}
SHOWN = {"combo", "combo_number", "text_in_a_row", "pulse_pink", "rise_notes"}
SHOWN_ON_FLOOR = {("Floor_green", "set_1"), ("Floor_green", "set_1", "cube"), ("Floor_purple", "set_1"),
                  ("Floor_purple", "set_1", "guitar"), ("Floor_purple", "set_2"), ("Floor_purple", "set_2", "glasses")}


class Data:
    def __init__(self, out: Path):
        self.files = {p.stem: p for p in out.rglob("*.png")}
        self.images, self.lists, self.sprites, self.fonts, self.layouts = {}, {}, {}, {}, {}
        for xml in sorted(out.glob("*.xml")):
            root = ET.parse(xml).getroot()
            for e in root:
                name = (e.get("name") or "").lower()
                if e.tag == "image":
                    self.images[name] = e.get("src")
                elif e.tag == "imagelist":
                    self.lists[name] = [c.get("src") for c in e.iter("image")]
                elif e.tag == "spritetype":
                    self.sprites[name] = (e.get("images") or "").lower()
                elif e.tag == "font":
                    self.fonts[name] = e.get("src")
                elif e.tag == "scenelayout":
                    self.layouts[name] = e

    def image_file(self, name, frame=0):
        name = (name or "").lower()
        if name in self.images:
            return self.files.get(self.images[name])
        if name in self.lists and self.lists[name]:
            return self.files.get(self.lists[name][min(frame, len(self.lists[name]) - 1)])
        return None


class Canvas:
    def __init__(self):
        self.parts = []
        self.cache = {}

    def href(self, path):
        if path not in self.cache:
            self.cache[path] = "data:image/png;base64," + base64.b64encode(path.read_bytes()).decode()
        return self.cache[path]

    def image(self, path, x, y, alpha=1.0, tint=None, scale=1.0):
        if path is None:
            return
        w, h, _, _, _ = pngio.read_header(path)
        filt = ""
        if tint:
            fid = f"t{len(self.parts)}"
            r, g, b = tint
            self.parts.append(f'<filter id="{fid}"><feColorMatrix type="matrix" values="{r} 0 0 0 0 0 {g} 0 0 0 '
                              f'0 0 {b} 0 0 0 0 0 1 0"/></filter>')
            filt = f' filter="url(#{fid})"'
        self.parts.append(f'<image x="{x:.1f}" y="{y:.1f}" width="{w * scale:.1f}" height="{h * scale:.1f}" '
                          f'opacity="{alpha:.2f}" href="{self.href(path)}"{filt}/>')

    def text(self, data, font, text, x, y, align):
        src = data.fonts.get((font or "").lower())
        metrics = data.files.get(src) and data.files[src].with_suffix(".txt")
        if not metrics or not metrics.exists():
            return
        tokens = metrics.read_text().split()
        top, height, spacing, mode, space, count = (int(v) for v in tokens[:6])
        glyphs = {}
        for k in range(count):
            c, gx, gw = tokens[6 + 3 * k], int(tokens[7 + 3 * k]), int(tokens[8 + 3 * k])
            glyphs[c] = (gx, gw)
        width = sum((space if c == " " else glyphs.get(c, (0, 0))[1]) + spacing for c in text)
        x -= {0: 0, 1: width // 2, 2: width}[align]
        png = data.files[src]
        iw, ih, _, _, _ = pngio.read_header(png)
        for c in text:
            if c in glyphs:
                gx, gw = glyphs[c]
                self.parts.append(f'<svg x="{x}" y="{y}" width="{gw}" height="{height}" viewBox="{gx} {top} {gw} '
                                  f'{height}"><image width="{iw}" height="{ih}" href="{self.href(png)}"/></svg>')
                x += gw + spacing
            else:
                x += space + spacing

    def save(self, svg_path: Path, png_path: Path):
        svg_path.write_text('<svg xmlns="http://www.w3.org/2000/svg" width="800" height="600">'
                            + "".join(self.parts) + "</svg>", encoding="utf-8")
        subprocess.run(["rsvg-convert", "-o", str(png_path), str(svg_path)], check=True)


def draw_tree(canvas, data, elem, px, py, floor=None, group=None):
    hidden = elem.get("visible") == "false"
    if hidden and elem.get("name") not in SHOWN and (floor, elem.get("name")) not in SHOWN_ON_FLOOR \
            and (floor, group, elem.get("name")) not in SHOWN_ON_FLOOR:
        return
    x = px + float(elem.get("x", 0))
    y = py + float(elem.get("y", 0))
    alpha = float(elem.get("alpha", 1))
    name = elem.get("name", "")
    if elem.tag == "sceneref":
        target = data.layouts.get(elem.get("scenename", "").lower())
        slot = int(name.split("_")[-1]) if name.startswith("goal_") else 0
        if target is not None and slot <= 3:
            icons = list(list(target)[0].find("scenenode"))
            canvas.image(data.image_file(icons[slot - 1].get("src")), x, y)
            if slot == 1:
                canvas.image(data.image_file("goal_stamp"), x, y)
        return
    if name in ("hilite", "pressed"):
        alpha = 1.0 if (floor == "Floor_green" and name == "hilite") else 0.0
    if elem.tag == "staticspritenode" and alpha > 0:
        scale = float(elem.get("scaleX", 1))
        tint = (1.0, 0.85, 0.2) if name == "fill" else None
        canvas.image(data.image_file(elem.get("src")), x, y, alpha, tint=tint, scale=scale)
    elif elem.tag == "animatedspritenode":
        frame = 3 if name == "Rank" else 0
        canvas.image(data.image_file(data.sprites.get((elem.get("spriteType") or "").lower()), frame), x, y)
    elif elem.tag == "buttonnode":
        canvas.image(data.image_file(elem.get("images")), x, y)
    elif elem.tag == "textspritenode":
        text = {"score_total": "12,840", "combo_number": "24", "text_duration_number": "1:12/2:04",
                "number": "2"}.get(name, elem.get("text", ""))
        align = {"center": 1, "right": 2}.get(elem.get("halign"), 0)
        canvas.text(data, elem.get("font"), text, int(x), int(y), align)
    if name in CROWD:
        floor = name
    if name == "dancer" and floor:
        draw_dancers(canvas, data, elem, x, y, floor)
        return
    if name == "meter" and floor:
        lit = CROWD[floor] // 3
        for k, child in enumerate(elem):
            if k <= lit:
                draw_tree(canvas, data, child, x, y, floor)
        return
    if name.startswith("set_") and floor:
        group = name
        tint = FLOOR_TINT[["Floor_green", "Floor_purple", "Floor_yellow", "Floor_blue"].index(floor)]
        canvas.image(data.image_file("female1B", 4), x + 2, y - 4, tint=tint)
    for child in elem:
        draw_tree(canvas, data, child, x, y, floor, group)


def draw_dancers(canvas, data, elem, x, y, floor):
    index = ["Floor_green", "Floor_purple", "Floor_yellow", "Floor_blue"].index(floor)
    rng = random.Random(index)
    tint = FLOOR_TINT[index]
    looks = ["female1A", "female1B", "male1A", "female2A", "female2B"]
    spots = list(elem)[: CROWD[floor] + 1]
    cy = geo.CENTER[1]
    placed = []
    for spot in spots:
        sx, sy = x + float(spot.get("x", 0)), y + float(spot.get("y", 0))
        placed.append((sy, sx))
    for sy, sx in sorted(placed):
        dy = sy + geo.DANCER_H - cy
        f = 1.2 + 0.015 * dy if dy > 0 else 1.2 + 0.005 * dy
        t = tuple(min(1.0, c * f) for c in tint)
        canvas.image(data.image_file(rng.choice(looks), rng.randrange(12)), sx, sy, tint=t)


def draw_play(canvas, data):
    mouse = (268.0, 452.0)
    canvas.image(data.image_file("beatline_section"), mouse[0] - 48, mouse[1] - 300, 0.65, scale=1.0)
    canvas.image(data.image_file("beatline_section"), mouse[0] - 48, mouse[1] - 556, 0.35)
    for k, (kind, dist) in enumerate([("beat_0", 40), ("beat_4", 110), ("beat_2", 180), ("beat_0", 250),
                                      ("beat_super", 320)]):
        ox = (mouse[0] - 400) * 0.03 * dist / 50
        path = data.image_file(kind)
        w, h, _, _, _ = pngio.read_header(path)
        canvas.image(path, mouse[0] - ox - w / 2, mouse[1] - dist - h / 2)
        if kind == "beat_4":
            canvas.image(data.image_file("set_keyboard_rainbow"), mouse[0] - ox - 6, mouse[1] - dist - 20)
        if kind == "beat_0" and dist == 250:
            canvas.image(data.image_file("set_shoe"), mouse[0] - ox - 6, mouse[1] - dist - 20, tint=(0.1, 1, 0.1))
    canvas.image(data.image_file("keyboard_keyhole"), mouse[0] - 42, mouse[1] - 42)
    canvas.image(data.image_file("beat_score_perfect"), mouse[0] - 120, mouse[1] + 10, scale=1.0)
    canvas.text(data, "font_small_score_numbers", "+15", int(mouse[0] + 60), int(mouse[1] + 20), 0)
    canvas.image(data.image_file("cursor_star"), mouse[0], mouse[1])
    for k, (sx, sy) in enumerate(geo.queue_spots(0)[:3]):
        canvas.image(data.image_file("male1A" if k != 1 else "female2B", k * 3), sx - 14, sy - 46, tint=(0.24, 1, 0.24))
        canvas.image(data.image_file("set_cube"), sx - 4, sy - 58, tint=(0.1, 1, 0.1))


def draw_city(canvas, data):
    layout = data.layouts.get("bg_city_1layout")
    if layout is None:
        return
    root = list(layout)[0]
    colours = [(1.0, 0.55, 0.1), (0.35, 1.0, 0.35), (0.2, 0.6, 1.0), (1.0, 0.3, 0.9)]
    for child in root:
        name = child.get("name")
        if name == "backdrop":
            canvas.image(data.image_file(child.get("src")), 0, 0)
        elif name in ("good", "rad"):
            for k, sprite in enumerate(child):
                canvas.image(data.image_file(sprite.get("src")), float(sprite.get("x", 0)),
                             float(sprite.get("y", 0)), 0.9, tint=colours[k % len(colours)])


def build(data_dir: Path, out: Path, work: Path):
    data = Data(out)
    board = data.layouts.get("gameboardlayout")
    if board is None:
        return
    canvas = Canvas()
    draw_city(canvas, data)
    draw_tree(canvas, data, list(board)[0], 0, 0)
    draw_play(canvas, data)
    canvas.save(work / "preview_board.svg", work / "preview_board.png")
