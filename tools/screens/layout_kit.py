"""The small layout description every screen's scene layout is written in.

A layout is a tree of nodes; each helper returns one node element, children in drawing order.
Every node gets the same object name and sibling name, so the code finds it either way.
"""
from tools.common.resdefs import element


def node(tag, name, x=0, y=0, children=(), **attrs):
    """A node of any registered type; attributes are written after the name and place."""
    pairs = [("name", name), ("nodeName", name)]
    if x:
        pairs.append(("x", f"{x:g}"))
    if y:
        pairs.append(("y", f"{y:g}"))
    pairs += [(k, v) for k, v in attrs.items()]
    return element(tag, pairs, children)


def group(name, x=0, y=0, children=(), width=0, height=0, **attrs):
    """A plain node that places its children; a size makes it a hit or alignment area."""
    if width or height:
        attrs = {"width": str(width), "height": str(height), **attrs}
    return node("scenenode", name, x, y, children, **attrs)


def spr(name, src, x=0, y=0, children=(), **attrs):
    """A static picture."""
    return node("staticspritenode", name, x, y, children, src=src, **attrs)


def anim(name, sprite_type, x=0, y=0, **attrs):
    """A picture of several frames: a sprite button or a frame chosen by the code."""
    return node("animatedspritenode", name, x, y, spriteType=sprite_type, **attrs)


def text(name, value, font, x=0, y=0, **attrs):
    return node("textspritenode", name, x, y, text=value, font=font, **attrs)


def button(name, images, x=0, y=0, **attrs):
    """A push button drawn from a four-frame image list."""
    return node("buttonnode", name, x, y, images=images, **attrs)


# The UI kit's push button (160 x 40), its label in the interface font.
UI_PUSH_BUTTON = "ui_push_button"
UI_FONT = "font_ui"


def push_button(name, label, x, y, **attrs):
    return button(name, UI_PUSH_BUTTON, x, y, text=label, font=UI_FONT, **attrs)


def ref(layout, name, x=0, y=0):
    """An embedded copy of a layout loaded earlier."""
    pairs = [("scenename", layout), ("name", name), ("nodeName", name)]
    if x:
        pairs.append(("x", str(x)))
    if y:
        pairs.append(("y", str(y)))
    return element("sceneref", pairs)


def layout(name, root):
    return element("scenelayout", [("name", name)], [root])


def required_nodes(tree):
    """Every node name of a layout element, for the validator."""
    names = []

    def walk(elem):
        attrs = dict(elem["attrs"])
        if "nodeName" in attrs:
            names.append(attrs["nodeName"])
        for child in elem["children"]:
            walk(child)

    walk(tree)
    return names
