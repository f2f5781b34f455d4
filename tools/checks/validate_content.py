"""Checks the built data folder: every file the game loads, every cross-reference, every name the
code looks up, unique base names and the formats of images and font metrics.

Prints one line per problem as "file:line: message" and exits with status 1 when there is an error.
"""
import argparse
import re
import sys
from pathlib import Path

from tools.checks import tutorial_popups, validate_levels
from tools.checks.content_model import NODE_TAGS, DataSet, Report
from tools.common import content_names as names
from tools.common import pngio

IMAGE_EXT = {".png", ".gif", ".jpg"}
SOUND_EXT = {".ogg", ".mp3", ".wav", ".aif", ".mod", ".s3m", ".xm", ".it", ".mo3", ".mtm", ".umx"}
BEAT_WORDS = {"none", "plain", "", "score", "keyboard", "star", "shoe", "square", "cassette", "cube", "circle",
              "boombox", "glasses", "heart", "guitar", "diamond", "super"}
TASK_TYPES = {"combo", "grade", "sets", "sets_all", "set_types", "sets_of_type"}
# A trophy counts its task only on a won level that lists the task among its goals; its texts
# must say so, or the player is promised more than is counted.
TROPHY_GOAL_WORDS = "with this goal"
SET_SYMBOLS = ["keyboard", "star", "shoe", "square", "cassette", "cube", "circle", "boombox", "glasses", "heart",
               "guitar", "diamond"]
FRAME_LIST = re.compile(r"^\s*(\d+\s*(-\s*\d+\s*)?(,\s*\d+\s*(-\s*\d+\s*)?)*)?$")
COLOR = re.compile(r"^#[0-9A-Fa-f]{8}$")
LEVEL_TAGS = ("level", "freeLevel", "tutorialLevel")


class Validator:
    BEAT_WORDS = BEAT_WORDS

    def __init__(self, root: Path):
        self.report = Report()
        self.data = DataSet(root, self.report)

    # --- helpers -------------------------------------------------------------------------------------
    def ref(self, node, attr, tags, required=True, before=None):
        """Checks that the attribute names a resource of one of the tags; returns it."""
        name = node.get(attr)
        if not name:
            if required:
                self.report.error(node.where(), f"<{node.tag}> has no {attr}")
            return None
        res = self.data.find(name)
        if res is None or res.tag not in tags:
            what = " or ".join(sorted(tags))
            found = f" (it is a {res.tag} at {res.node.where()})" if res else ""
            self.report.error(node.where(), f'{attr}="{name}" names no {what} resource{found}')
            return None
        if before is not None and res.file == before[0] and res.order > before[1]:
            self.report.error(node.where(), f'{attr}="{name}" is defined later in the file: it must be loaded first')
        return res

    def file_ref(self, node, attr, suffixes, what):
        stem = node.get(attr)
        if not stem:
            self.report.error(node.where(), f"<{node.tag}> has no {attr}")
            return None
        if "/" in stem or "\\" in stem or stem.startswith("."):
            self.report.error(node.where(), f'{attr}="{stem}" must be a plain base name')
            return None
        path = self.data.file_with_stem(stem, suffixes)
        if path is None:
            self.report.error(node.where(), f'{attr}="{stem}": no {what} file of that base name')
        return path

    def list_count(self, name):
        res = self.data.find(name)
        if res is None or res.tag != "imagelist":
            return None
        return sum(1 for n in res.node.iter() if n.tag == "image")

    # --- files ---------------------------------------------------------------------------------------
    def check_files(self):
        seen_lower = {}
        for stem, paths in sorted(self.data.by_stem.items()):
            dirs = {p.parent for p in paths}
            shown = [str(p.relative_to(self.data.root)) for p in paths]
            if len(dirs) > 1:
                self.report.error(shown[0], f'base name "{stem}" is used in several folders: {", ".join(shown)}')
            elif sum(p.suffix == ".xml" for p in paths) and len(paths) > 1:
                self.report.error(shown[0], f'base name "{stem}" is shared by {", ".join(shown)}')
            other = seen_lower.setdefault(stem.lower(), stem)
            if other != stem:
                self.report.error(shown[0], f'base names "{other}" and "{stem}" differ only by case')
        for name in names.NAMED_FILES:
            if name not in self.data.trees:
                self.report.error(f"{name}.xml", "resource file the game loads by name is missing")
        for path in self.data.paths:
            if path.suffix.lower() == ".png":
                self.check_png(path)

    def check_png(self, path):
        shown = str(path.relative_to(self.data.root))
        try:
            width, height, depth, ctype, interlace = pngio.read_header(path)
        except pngio.PngError as err:
            self.report.error(shown, str(err))
            return
        if depth != 8 or ctype not in (2, 6):
            self.report.error(shown, f"PNG must be 8-bit RGB or RGBA (bit depth {depth}, colour type {ctype})")
        if width > 1024 or height > 1024 or width == 0 or height == 0:
            self.report.error(shown, f"image is {width}x{height}: sides must be 1 to 1024 px")

    # --- resources -----------------------------------------------------------------------------------
    def check_resources(self):
        for file, resources in self.data.by_file.items():
            for res in resources:
                check = getattr(self, f"check_{res.tag}", None)
                if check:
                    check(res)

    def check_include(self, res):
        if res.node.get("file") not in self.data.trees:
            self.report.error(res.node.where(), f'include file="{res.node.get("file")}": no such resource file')

    def check_alias(self, res):
        self.ref(res.node, "src", {r.tag for r in self.data.resources.values()}, before=(res.file, res.order))

    def check_image(self, res):
        self.file_ref(res.node, "src", IMAGE_EXT, "image")

    def check_filmstrip(self, res):
        self.file_ref(res.node, "src", IMAGE_EXT, "image")

    def check_imagelist(self, res):
        images = [n for n in res.node.iter() if n.tag == "image"]
        if not images:
            self.report.warn(res.node.where(), f'image list "{res.name}" is empty')
        for node in images:
            self.file_ref(node, "src", IMAGE_EXT, "image")

    def check_sound(self, res):
        self.file_ref(res.node, "src", SOUND_EXT, "sound or module")

    def check_truetype(self, res):
        if res.node.get("src"):
            self.file_ref(res.node, "src", {".ttf"}, "TrueType")

    def check_font(self, res):
        txt = self.file_ref(res.node, "src", {".txt"}, "font metrics")
        png = self.file_ref(res.node, "src", IMAGE_EXT, "font image")
        if txt is None or png is None:
            return
        if txt.parent != png.parent:
            self.report.error(res.node.where(), f"font {res.name}: metrics and image must share a folder")
        try:
            width, height, _, _, _ = pngio.read_header(png)
            tokens = txt.read_text(encoding="ascii").split()
            top, glyph_h, _, mode, _, count = (int(t) for t in tokens[:6])
            entries = tokens[6 : 6 + 3 * count]
            if len(entries) != 3 * count or mode not in (0, 1, 2):
                raise ValueError("glyph list is shorter than its count or mode is not 0, 1 or 2")
            for k in range(count):
                c, x, w = entries[3 * k], int(entries[3 * k + 1]), int(entries[3 * k + 2])
                if len(c) != 1 or x < 0 or w < 0 or x + w > width:
                    raise ValueError(f"glyph {k + 1} ({c}) lies outside the {width} px wide image")
            if top < 0 or top + glyph_h > height:
                raise ValueError(f"glyph row {top}..{top + glyph_h} lies outside the {height} px high image")
            if mode == 2 and len(tokens) < 6 + 3 * count + count * count:
                raise ValueError("kerning table is incomplete")
        except (ValueError, UnicodeDecodeError, pngio.PngError) as err:
            self.report.error(str(txt.relative_to(self.data.root)), f"bad font metrics: {err}")

    def check_spritetype(self, res):
        images = self.ref(res.node, "images", {"imagelist"}, before=(res.file, res.order))
        count = self.list_count(images.name) if images else None
        anims = [n for n in res.node.children if n.tag == "animation"]
        if res.node.get("animationList"):
            lst = self.ref(res.node, "animationList", {"spriteanimationlist"}, before=(res.file, res.order))
            if lst:
                anims += [n for n in lst.node.children if n.tag == "animation"]
        for anim in anims:
            self.check_animation(anim, count, res.name)

    def check_spriteanimationlist(self, res):
        for anim in (n for n in res.node.children if n.tag == "animation"):
            self.check_animation(anim, None, res.name)

    def check_animation(self, anim, count, owner):
        frames = []
        text = anim.get("frameList")
        if text is not None:
            if not FRAME_LIST.match(text):
                self.report.error(anim.where(), f'animation "{anim.get("name")}" of {owner}: bad frameList "{text}"')
                return
            for item in filter(None, (t.strip() for t in text.split(","))):
                a, _, b = item.partition("-")
                a, b = int(a), int(b or a)
                frames += list(range(a, b + 1)) if b >= a else list(range(a, b - 1, -1))
        frames += [int(f.get("index", "0")) for f in anim.children if f.tag == "frame"]
        if count is not None:
            for index in frames or [0]:
                if index >= count:
                    self.report.error(anim.where(), f'animation "{anim.get("name")}" of {owner} uses frame {index} '
                                                    f"of a {count}-frame image list")

    def check_scenelayout(self, res):
        roots = [n for n in res.node.children if n.tag in NODE_TAGS]
        others = [n for n in res.node.children if n.tag not in NODE_TAGS]
        for node in others:
            self.report.error(node.where(), f'unrecognized node type "{node.tag}" in layout {res.name}')
        if len(roots) != 1:
            self.report.error(res.node.where(), f"layout {res.name} has {len(roots)} root nodes, not one")
        for root in roots:
            for node in root.iter():
                self.check_node(node, res)

    def check_node(self, node, layout):
        if node.tag not in NODE_TAGS and node.tag != "animation":
            self.report.error(node.where(), f'unrecognized node type "{node.tag}"')
            return
        where = (layout.file, layout.order)
        name, sibling = node.get("name"), node.get("nodeName")
        if name and sibling and name != sibling:
            self.report.warn(node.where(), f'name "{name}" and nodeName "{sibling}" differ')
        colour = node.get("color")
        if colour is not None and not COLOR.match(colour):
            self.report.error(node.where(), f'color "{colour}" is not #RRGGBBAA')
        tag = node.tag
        if tag == "sceneref":
            self.ref(node, "scenename", {"scenelayout"}, before=where)
        elif tag == "staticspritenode":
            self.ref(node, "src", {"image", "imagelist"})
        elif tag == "animatedspritenode":
            st = self.ref(node, "spriteType", {"spritetype"})
            wanted = node.get("initialAnimation")
            if st and wanted and not any(a.get("name", "").lower() == wanted.lower()
                                         for a in st.node.children if a.tag == "animation"):
                self.report.error(node.where(), f'initialAnimation "{wanted}" is not an animation of {st.name}')
        elif tag in ("buttonnode", "checkboxnode", "radiobuttonnode"):
            self.ref(node, "images", {"imagelist"}, required=tag != "buttonnode")
        elif tag == "slidernode":
            self.ref(node, "channelImages", {"imagelist"})
            self.ref(node, "thumbImages", {"imagelist"})
        elif tag == "texteditnode":
            self.ref(node, "fieldImages", {"imagelist"}, required=False)
            self.ref(node, "cursorImage", {"image"}, required=False)
        if tag in ("buttonnode", "checkboxnode", "radiobuttonnode", "texteditnode", "textspritenode",
                   "styledtextspritenode"):
            self.ref(node, "font", {"font", "truetype"}, required=not tag.endswith("boxnode") and tag != "buttonnode"
                     and tag != "radiobuttonnode")

    # Legacy object layouts (the beat editor's screens): a flat list of controls.
    LEGACY_LISTS = {"button": ["images"], "checkbox": ["images"], "radiobutton": ["images"],
                    "slider": ["channelImages", "thumbImages"],
                    "scrollbar": ["channelImages", "thumbImages", "upArrowImages", "downArrowImages"],
                    "list": ["images"], "textedit": ["fieldImages"], "ninebrush": ["images"],
                    "threebrush": ["images"], "background": ["images"]}
    LEGACY_FONTS = {"button", "checkbox", "radiobutton", "list", "textedit", "textsprite"}

    def check_layout(self, res):
        for node in res.node.children:
            tag = node.tag
            if tag not in self.LEGACY_LISTS and tag not in ("textsprite", "imagesprite"):
                self.report.error(node.where(), f'<{tag}> makes no object in legacy layout {res.name}')
                continue
            for attr in ("color", "textColor", "selectedTextColor"):
                colour = node.get(attr)
                if colour is not None and not COLOR.match(colour):
                    self.report.error(node.where(), f'{attr} "{colour}" is not #rrggbbaa')
            for attr in self.LEGACY_LISTS.get(tag, []):
                self.ref(node, attr, {"imagelist"}, required=False)
            if tag == "imagesprite":
                self.ref(node, "src", {"image", "imagelist"})
            if tag in self.LEGACY_FONTS:
                self.ref(node, "font", {"font", "truetype"}, required=tag in ("textsprite", "textedit", "list"))

    def check_imagelayer(self, res):
        self.ref(res.node, "image", {"image", "imagelist"}, required=False)

    def check_textlayer(self, res):
        self.ref(res.node, "font", {"font", "truetype"}, required=False)

    def check_beatline(self, res):
        if res.file != res.name:
            self.report.error(res.node.where(), f'beat line "{res.name}" must be alone in a file named {res.name}.xml')
        for beat in (n for n in res.node.iter() if n.tag == "beat"):
            if beat.get("randomBeat"):
                self.ref(beat, "randomBeat", {"randomBeat"})
            if beat.get("type", "plain") not in BEAT_WORDS:
                self.report.warn(beat.where(), f'beat type "{beat.get("type")}" is not a type word: it plays as Plain')
            colour = beat.get("color", "4")
            if colour not in ("0", "1", "2", "3", "4"):
                self.report.error(beat.where(), f'beat color "{colour}" is not 0 to 4')

    def check_randomBeat(self, res):
        validate_levels.check_random_beat(self, res)

    def check_level(self, res):
        self.check_level_common(res)
        match = re.fullmatch(r"levels_(\d)", res.file)
        if not match or not res.name.endswith("_" + match.group(1)):
            self.report.error(res.node.where(), f'story level "{res.name}" must end in _N and sit in levels_N.xml')

    def check_freeLevel(self, res):
        self.check_level_common(res)

    def check_tutorialLevel(self, res):
        self.check_level_common(res)
        self.ref(res.node, "tutorial", {"tutorialItemList"})

    def check_level_common(self, res):
        self.ref(res.node, "song", {"sound"})
        self.ref(res.node, "beatline", {"beatline"}, required=res.tag != "tutorialLevel")
        for holder in (n for n in res.node.children if n.tag == "trophies"):
            for task in (n for n in holder.iter() if n.get("type")):
                self.ref(task, "type", {"trophy_task"})

    def check_tutorialItemList(self, res):
        for item in (n for n in res.node.iter() if n.get("beatline")):
            self.ref(item, "beatline", {"beatline"})
        items = [n for n in res.node.iter() if n.tag == "item"]
        if not items:
            self.report.error(res.node.where(), f'tutorial "{res.name}" has no item: it is no tutorial')
            return
        if not (items[0].get("tutorialName") or res.node.get("tutorialName")):
            self.report.error(items[0].where(), f'tutorial "{res.name}" names no tutorialName: its completion '
                                                "cannot be recorded")
        if not items[0].get("beatline"):
            self.report.error(items[0].where(), f'tutorial "{res.name}": the first item names no beatline, so its '
                                                "level has none to play")
        for item in items:
            if not item.get("itemName"):
                self.report.error(item.where(), "a tutorial item without itemName waits for nothing")
            if item.get("silent") != "true" and not any(c.tag == "text" for c in item.children):
                self.report.error(item.where(), f'tutorial item "{item.get("itemName")}" shows a pop-up without text')
            if item.get("silent") != "true" and not any(c.tag == "caption" for c in item.children):
                self.report.error(item.where(), f'tutorial item "{item.get("itemName")}" shows a pop-up without '
                                                "caption")
            if item.get("point") == "true":
                for attr, limit in (("pointx", 800), ("pointy", 600)):
                    value = self.number(item, attr)
                    if value is not None and not 0 <= value <= limit:
                        self.report.error(item.where(), f'{attr}="{item.get(attr)}" points off the screen')

    def number(self, node, attr):
        try:
            return float(node.get(attr, "0"))
        except ValueError:
            self.report.error(node.where(), f'{attr}="{node.get(attr)}" is no number')
            return None

    def check_trophy(self, res):
        self.ref(res.node, "task_name", {"trophy_task"})
        for attr in ("text_complete", "text_incomplete"):
            if TROPHY_GOAL_WORDS not in res.node.get(attr, ""):
                self.report.error(res.node.where(), f'trophy "{res.name}": {attr} does not say "{TROPHY_GOAL_WORDS}": '
                                                    "it counts only on levels whose goals list its task")

    def check_trophy_task(self, res):
        if res.node.get("type") not in TASK_TYPES:
            self.report.error(res.node.where(), f'trophy task type "{res.node.get("type")}" is none of '
                                                f'{", ".join(sorted(TASK_TYPES))}: no level could watch it')
        elif res.node.get("type") == "sets_of_type" and res.node.get("param2", "keyboard") not in SET_SYMBOLS:
            self.report.error(res.node.where(), f'trophy task set type "{res.node.get("param2")}" is no set symbol '
                                                f'({", ".join(SET_SYMBOLS)}): it could never be met')

    # --- names the code looks up ---------------------------------------------------------------------
    def expect(self, name, tags, where):
        res = self.data.find(name)
        if res is None:
            self.report.error(where, f'"{name}" is looked up by the game but not defined')
        elif res.tag not in tags:
            self.report.error(res.node.where(), f'"{name}" must be a {" or ".join(sorted(tags))}, not a {res.tag}')
        return res

    def check_code_names(self):
        for key, tag in names.CONSTANTS.items():
            res = self.expect(key, {tag}, "global_constants.xml")
            if res and res.file != "global_constants":
                self.report.error(res.node.where(), f"constant {key} belongs in global_constants.xml")
        for name in names.CODE_IMAGES:
            self.expect(name, {"image"}, "game_screen.xml")
        for name in names.CODE_IMAGELISTS:
            self.expect(name, {"imagelist"}, "game_screen.xml")
        for name in names.CODE_FONTS:
            self.expect(name, {"font", "truetype"}, "shared_ui.xml")
        for name in names.CODE_SOUNDS:
            self.expect(name, {"sound"}, "game_sounds.xml")
        for key in names.FIXED_STRINGS:
            self.expect(key, {"string"}, "strings.xml")
        for res in list(self.data.resources.values()):
            if res.tag in ("level", "freeLevel", "tutorialLevel") and res.node.get("song"):
                self.expect(f"song.{res.node.get('song')}", {"string"}, res.node.where())
        beginner = self.expect(names.BEGINNER_TUTORIAL_LEVEL, {"tutorialLevel"}, "tutorial_levels.xml")
        if beginner is not None and beginner.tag == "tutorialLevel":
            self.ref(beginner.node, "tutorial", {"tutorialItemList"})
        spots = self.layout_root("TutorialLayout")
        spots = self.below(spots, "arrow_spots") if spots is not None else None
        if spots is not None and len([n for n in spots.children if n.tag in NODE_TAGS]) < 4:
            self.report.error(spots.where(), "TutorialLayout: arrow_spots needs four spots (up, left, down, right)")
        if not any(r.tag == "level" for r in self.data.resources.values()):
            self.report.error("levels_1.xml", "no story level: the first stage cannot be played")
        held = {r.node.get("file") for f in names.PERMANENT_INCLUDERS for r in self.data.by_file.get(f, [])
                if r.tag == "include"}
        if names.SHARED_UI in self.data.trees and names.SHARED_UI not in held:
            self.report.error(f"{names.SHARED_UI}.xml", "shared resources need a permanent includer")
        self.check_board()
        self.check_screen_layouts()

    def below(self, parent, name):
        """The node of that name anywhere below the parent, or None."""
        for node in parent.children:
            if (node.get("nodeName") or node.get("name") or "").lower() == name.lower():
                return node
            found = self.below(node, name)
            if found is not None:
                return found
        return None

    def check_screen_layouts(self):
        for layout, (file, paths) in names.SCREEN_LAYOUTS.items():
            res = self.expect(layout, {"scenelayout"}, f"{file}.xml")
            if res is None or res.tag != "scenelayout":
                continue
            if res.file != file:
                self.report.error(res.node.where(), f"layout {layout} belongs in {file}.xml")
            roots = [n for n in res.node.children if n.tag in NODE_TAGS]
            if not roots:
                continue
            for path in paths:
                node = roots[0]
                for part in path.split("/"):
                    found = self.below(node, part) if node is not None else None
                    if found is None and node is not None:
                        self.report.error(node.where(), f'layout {layout}: node "{path}" is missing')
                    elif found is not None and found.get("name") != found.get("nodeName"):
                        self.report.error(found.where(), f'node "{part}" needs name and nodeName both set to it')
                    node = found
        menu = self.layout_root("menu_and_titleLayout")
        if menu is not None:
            kids = [n for n in menu.children if n.tag in NODE_TAGS]
            if len(kids) < names.MENU_LAYOUT_CHILDREN:
                self.report.error(menu.where(), f"menu_and_titleLayout needs {names.MENU_LAYOUT_CHILDREN} children "
                                                f"(the loading bar is the sixth), has {len(kids)}")
            elif len([n for n in kids[names.MENU_BAR_CHILD].children if n.tag in NODE_TAGS]) < 2:
                self.report.error(kids[names.MENU_BAR_CHILD].where(), "the loading bar needs two children, the "
                                                                      "first holding the segments")

    def child(self, parent, name, where):
        for node in parent.children:
            if (node.get("nodeName") or node.get("name") or "").lower() == name.lower():
                if node.get("name") != node.get("nodeName"):
                    self.report.error(node.where(), f'node "{name}" needs name and nodeName both set to it')
                return node
        self.report.error(where, f'node "{name}" is missing')
        return None

    def layout_root(self, name):
        res = self.expect(name, {"scenelayout"}, "game_board_rsc.xml")
        roots = [n for n in res.node.children if n.tag in NODE_TAGS] if res and res.tag == "scenelayout" else []
        return roots[0] if roots else None

    def check_board(self):
        root = self.layout_root("gameboardLayout")
        if root is not None:
            board = root if root.get("nodeName") == "gameboard" else self.child(root, "gameboard", root.where())
            for floor in names.FLOORS if board else []:
                fnode = self.child(board, floor, board.where())
                for child in names.FLOOR_CHILDREN if fnode else []:
                    self.child(fnode, child, fnode.where())
                self.check_floor_details(fnode)
            for child in names.BOARD_CHILDREN if board else []:
                self.child(board, child, board.where())
            meter = board and self.child(board, "health_meter", board.where())
            if meter:
                for child in ("fill", "Rank"):
                    self.child(meter, child, meter.where())
                base = self.child(meter, "base", meter.where())
                if base:
                    self.child(base, "warning", base.where())
            combo = board and self.child(board, "combo", board.where())
            if combo:
                for child in ("combo_number", "text_in_a_row"):
                    self.child(combo, child, combo.where())
                effect = self.child(combo, "effect", combo.where())
                if effect and len(effect.children) < 4:
                    self.report.error(effect.where(), "combo effect needs four children")
        popup = self.layout_root("multiset_score_displayLayout")
        if popup is not None:
            icon = self.child(popup, "icon", popup.where())
            for child in ["keyboard", "shoe", "cube", "glasses", "guitar", "plain", "none"] if icon else []:
                self.child(icon, child, icon.where())
            self.child(popup, "stars", popup.where())
            nums = self.child(popup, "num_sets", popup.where())
            if nums and len(nums.children) < 4:
                self.report.error(nums.where(), "num_sets needs a child for 2, 3, 4 and 5 sets")

    def check_floor_details(self, floor):
        if floor is None:
            return
        meter = next((n for n in floor.children if n.get("nodeName") == "meter"), None)
        if meter and len(meter.children) != 7:
            self.report.error(meter.where(), f"meter needs 7 lights, has {len(meter.children)}")
        dancer = next((n for n in floor.children if n.get("nodeName") == "dancer"), None)
        for k in range(1, 22) if dancer else []:
            self.child(dancer, str(k), dancer.where())
        for k in range(1, 6):
            set_node = next((n for n in floor.children if n.get("nodeName") == f"set_{k}"), None)
            if set_node:
                self.child(set_node, "number", set_node.where())
                icon = self.child(set_node, "icon", set_node.where())
                for t in ("keyboard", "shoe", "cube", "glasses", "guitar") if icon else []:
                    self.child(icon, t, icon.where())

    def check_tutorial_popups(self):
        """Every pop-up whose arrow the data aims lies on the screen and leaves the target in sight."""
        root = self.layout_root("TutorialLayout")
        popup = self.below(root, "popup") if root is not None else None
        spots = self.below(root, "arrow_spots") if root is not None else None
        if popup is None or spots is None:
            return
        for child in ("caption", "text", "button_ok"):
            if self.below(popup, child) is None:
                self.report.error(popup.where(), f'TutorialLayout: the pop-up has no "{child}"')
        numbers = [self.number(popup, attr) for attr in ("x", "y", "width", "height")]
        origin = [self.number(spots, attr) for attr in ("x", "y")]
        places = [(self.number(n, "x"), self.number(n, "y")) for n in spots.children if n.tag in NODE_TAGS]
        if None in numbers or None in origin or any(None in p for p in places):
            return
        places = [(origin[0] + x, origin[1] + y) for x, y in places]
        for res in (r for r in self.data.resources.values() if r.tag == "tutorialItemList"):
            for item in (n for n in res.node.iter() if n.tag == "item" and n.get("silent") != "true"):
                point = [self.number(item, attr) for attr in ("pointx", "pointy")]
                if None in point:
                    continue
                target = tutorial_popups.fixed_target(item.get("itemName", ""), item.get("point") == "true", *point)
                if target is None or not tutorial_popups.on_screen(*target):
                    continue
                for problem in tutorial_popups.problems(target, places, tuple(numbers)):
                    self.report.error(item.where(), f'tutorial item "{item.get("itemName")}": {problem}')

    def run(self):
        self.check_files()
        self.check_resources()
        self.check_code_names()
        self.check_tutorial_popups()
        validate_levels.run(self)
        return self.report


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--data", required=True, type=Path, help="the built data folder")
    parser.add_argument("--quiet", action="store_true", help="print errors only")
    args = parser.parse_args()
    if not args.data.is_dir():
        print(f"{args.data}: no such data folder", file=sys.stderr)
        return 2
    report = Validator(args.data).run()
    if not args.quiet:
        for line in report.warnings:
            print(line)
    for line in report.errors:
        print(line)
    print(f"validate_content: {len(report.errors)} errors, {len(report.warnings)} warnings")
    return 1 if report.errors else 0


if __name__ == "__main__":
    sys.exit(main())
