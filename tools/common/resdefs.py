"""Resource definitions collected by the generators and written out as pretty-printed XML.

An element is a plain dict {"tag", "attrs" (list of pairs, in order), "children"}; the
generators keep one ordered list of elements per resource file and store it as JSON in the
work folder, so a later step can write every resource file at once.
"""
import json
from pathlib import Path
from xml.sax.saxutils import quoteattr


def element(tag, attrs=(), children=()):
    return {"tag": tag, "attrs": [[k, str(v)] for k, v in attrs], "children": list(children)}


class ResourceFiles:
    """Ordered resource elements by resource file base name."""

    def __init__(self):
        self.files = {}

    def add(self, file, elem):
        self.files.setdefault(file, []).append(elem)
        return elem

    def image(self, file, name, src, **extra):
        return self.add(file, element("image", [("name", name), ("src", src)] + list(extra.items())))

    def imagelist(self, file, name, srcs):
        return self.add(file, element("imagelist", [("name", name)], [element("image", [("src", s)]) for s in srcs]))

    def spritetype(self, file, name, images, animations=()):
        return self.add(file, element("spritetype", [("name", name), ("images", images)],
                                      [element("animation", a) for a in animations]))

    def save(self, path: Path):
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps(self.files, indent=1), encoding="utf-8")

    @staticmethod
    def load(path: Path):
        files = ResourceFiles()
        if path.exists():
            files.files = json.loads(path.read_text(encoding="utf-8"))
        return files

    def merge(self, other):
        for file, elems in other.files.items():
            self.files.setdefault(file, []).extend(elems)


def to_xml_lines(elem, indent=1):
    """One element per line: the reader skips an element written directly after an end tag."""
    pad = "  " * indent
    attrs = "".join(f" {k}={quoteattr(v)}" for k, v in elem["attrs"])
    if not elem["children"]:
        return [f"{pad}<{elem['tag']}{attrs}/>"]
    lines = [f"{pad}<{elem['tag']}{attrs}>"]
    for child in elem["children"]:
        lines.extend(to_xml_lines(child, indent + 1))
    lines.append(f"{pad}</{elem['tag']}>")
    return lines


def write_resource_file(path: Path, elems, includes=()):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<resources>"]
    for inc in includes:
        lines.append(f"  <include file={quoteattr(inc)}/>")
    for elem in elems:
        lines.extend(to_xml_lines(elem))
    lines.append("</resources>")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")
