"""The trophies as the art and the layouts see them, read from data/trophies.xml and
data/trophy_tasks.xml: each trophy's name, task, look (metal and glyph) and short label."""
import xml.etree.ElementTree as ET

from tools.common.paths import DATA

# The metal of a trophy by how many levels it asks for.
METALS = {"bronze": ("#ffb070", "#8a4a1c"), "silver": ("#f4f6ff", "#7c86a8"), "gold": ("#ffe680", "#b07a10")}


def tasks():
    root = ET.parse(DATA / "trophy_tasks.xml").getroot()
    return {t.get("name"): t for t in root.iter("trophy_task")}


def trophies():
    """[(name, task name, task type, num_levels, metal, label)] in load order."""
    types = {name: t.get("type") for name, t in tasks().items()}
    out = []
    for t in ET.parse(DATA / "trophies.xml").getroot().iter("trophy"):
        levels = int(t.get("num_levels", "0"))
        metal = "bronze" if levels <= 1 else "silver" if levels <= 3 else "gold"
        if t.get("task_name") in ("sets_5", "keyboard_sets_2", "combo_50"):
            metal = "gold"
        label = t.get("text_complete", "").split(":")[0].upper()
        out.append((t.get("name"), t.get("task_name"), types.get(t.get("task_name"), ""), levels, metal, label))
    return out
