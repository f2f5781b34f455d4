"""Reads a built data folder into a model the validator checks: files, XML trees with line numbers, resources."""
import xml.parsers.expat
from pathlib import Path

# Tags with a resource factory, and which of them read their children themselves.
RESOURCE_TAGS = {
    "image", "imagelist", "filmstrip", "layout", "font", "truetype", "sound", "soundlist", "bool", "int", "float",
    "string", "vector2f", "rectf", "colorf", "boolarray", "intarray", "floatarray", "stringarray",
    "vector2farray", "rectfarray", "colorfarray", "include", "randomBeat", "beatline", "level", "freeLevel",
    "tutorialLevel", "tutorialItemList", "trophy_task", "trophy", "tip", "group", "imagelayer", "textlayer",
    "scenelayout", "spritetype", "spriteanimationlist", "alias",
}
COMPOUND_TAGS = {
    "imagelist", "layout", "soundlist", "boolarray", "intarray", "floatarray", "stringarray", "vector2farray",
    "rectfarray", "colorfarray", "randomBeat", "beatline", "level", "freeLevel", "tutorialLevel",
    "tutorialItemList", "group", "scenelayout", "spritetype", "spriteanimationlist",
}
NODE_TAGS = {"sceneref", "scenenode", "buttonnode", "checkboxnode", "radiobuttonnode", "staticspritenode",
             "texteditnode", "textspritenode", "styledtextspritenode", "animatedspritenode", "slidernode"}


class Node:
    __slots__ = ("tag", "attrs", "line", "children", "file")

    def __init__(self, tag, attrs, line, file):
        self.tag, self.attrs, self.line, self.children, self.file = tag, attrs, line, [], file

    def get(self, key, default=None):
        return self.attrs.get(key, default)

    def iter(self):
        yield self
        for child in self.children:
            yield from child.iter()

    def where(self):
        return f"{self.file}:{self.line}"


class Resource:
    __slots__ = ("name", "tag", "node", "file", "order")

    def __init__(self, name, tag, node, file, order):
        self.name, self.tag, self.node, self.file, self.order = name, tag, node, file, order


class Report:
    def __init__(self):
        self.errors, self.warnings = [], []

    def error(self, where, message):
        self.errors.append(f"{where}: {message}")

    def warn(self, where, message):
        self.warnings.append(f"{where}: warning: {message}")


def parse_xml(path: Path, shown: str, report: Report):
    """Parses one file; also reports elements written directly after an end tag, which the game skips."""
    stack, root = [], None
    just_closed = [False]
    parser = xml.parsers.expat.ParserCreate("UTF-8")

    def start(tag, attrs):
        nonlocal root
        node = Node(tag, attrs, parser.CurrentLineNumber, shown)
        if just_closed[0] and stack:
            report.error(node.where(), f"<{tag}> follows the previous end tag without white space: the game skips it")
        if stack:
            stack[-1].children.append(node)
        else:
            root = node
        stack.append(node)
        just_closed[0] = False

    def end(tag):
        stack.pop()
        just_closed[0] = True

    def text(data):
        just_closed[0] = False

    parser.StartElementHandler = start
    parser.EndElementHandler = end
    parser.CharacterDataHandler = text
    try:
        parser.Parse(path.read_bytes(), True)
    except xml.parsers.expat.ExpatError as err:
        report.error(f"{shown}:{err.lineno}", f"malformed XML: {xml.parsers.expat.ErrorString(err.code)}")
        return None
    return root


class DataSet:
    """Every file of the data folder, every XML tree and the resource table (names are case-insensitive)."""

    def __init__(self, root: Path, report: Report):
        self.root = root
        self.report = report
        self.paths = sorted(p for p in root.rglob("*") if p.is_file() and not any(
            part.startswith(".") for part in p.relative_to(root).parts))
        self.by_stem = {}
        for p in self.paths:
            self.by_stem.setdefault(p.stem, []).append(p)
        self.trees = {}
        self.resources = {}
        self.by_file = {}
        order = 0
        for p in self.paths:
            if p.suffix != ".xml":
                continue
            shown = str(p.relative_to(root))
            tree = parse_xml(p, shown, report)
            if tree is None:
                continue
            self.trees[p.stem] = tree
            for node in self.candidates(tree):
                order += 1
                self.add_resource(p.stem, node, order)

    def candidates(self, node):
        for child in node.children:
            if child.tag in RESOURCE_TAGS:
                yield child
                if child.tag not in COMPOUND_TAGS:
                    yield from self.candidates(child)
            else:
                yield from self.candidates(child)

    def add_resource(self, file, node, order):
        if node.tag == "include":
            name = f"{file} includes {node.get('file', '')}"
        else:
            name = node.get("name", "")
            if not name:
                return
        key = name.lower()
        res = Resource(name, node.tag, node, file, order)
        self.by_file.setdefault(file, []).append(res)
        if node.tag == "alias":
            return
        old = self.resources.get(key)
        if old is not None:
            if old.file != file:
                self.report.error(node.where(), f'resource "{name}" is also defined in {old.node.where()}: '
                                                f"the second file fails to load")
            elif not (node.tag == old.tag == "freeLevel"):
                self.report.error(node.where(), f'resource "{name}" is defined twice in this file '
                                                f"(first at line {old.node.line})")
        self.resources[key] = res

    def find(self, name):
        return self.resources.get((name or "").lower())

    def file_with_stem(self, stem, suffixes):
        for p in self.by_stem.get(stem, []):
            if p.suffix.lower() in suffixes:
                return p
        return None
