"""Where the lessons' pop-ups land, as the game places them: the arrow's direction for a target,
the layout moved so that the spot of that direction lies on the target, then the pop-up pushed back
within the screen along one side. The validator checks with it that every pop-up whose target the
data fixes lies on the screen and leaves its target in sight."""
from typing import List, Optional, Tuple

SCREEN_W, SCREEN_H = 800.0, 600.0
MARGIN = 2.0
UP, LEFT, DOWN, RIGHT = 0, 1, 2, 3
# Items whose arrow the game aims at a fixed place, whatever the data says.
FIXED_TARGETS = {"tutorialcloseddancefloor": (500.0, 275.0)}
# The kinds that aim at what the game shows while playing (a dot, a set, the grade badge), by item
# name; the dancer kinds aim at the item's point, as plain items do.
KINDS_WITH_OWN_TARGETS = {"rainbowbeatsvisible", "threebeatsvisible", "setitemhalfway", "scoreitemhalfway",
                          "setcomplete", "tutorialclosedrank"}

Rect = Tuple[float, float, float, float]  # x, y, width, height


def on_screen(x: float, y: float) -> bool:
    return 0.0 <= x <= SCREEN_W and 0.0 <= y <= SCREEN_H


def direction_for(x: float, y: float) -> int:
    if y < 100.0:
        return UP
    if y > 500.0:
        return DOWN
    return RIGHT if x > 400.0 else LEFT


def correction(popup: Rect) -> Tuple[float, float]:
    x, y, w, h = popup
    if x < MARGIN:
        return MARGIN - x, 0.0
    if x + w > SCREEN_W - MARGIN:
        return SCREEN_W - MARGIN - (x + w), 0.0
    if y < MARGIN:
        return 0.0, MARGIN - y
    if y + h > SCREEN_H - MARGIN:
        return 0.0, SCREEN_H - MARGIN - (y + h)
    return 0.0, 0.0


def place(target: Tuple[float, float], spots: List[Tuple[float, float]], popup: Rect) -> Rect:
    """The pop-up's screen rectangle for an arrow at target; spots and popup are layout-relative."""
    direction = direction_for(*target)
    spot = spots[min(direction, len(spots) - 1)] if spots else (0.0, 0.0)
    layout_x, layout_y = target[0] - spot[0], target[1] - spot[1]
    shown = (layout_x + popup[0], layout_y + popup[1], popup[2], popup[3])
    dx, dy = correction(shown)
    return shown[0] + dx, shown[1] + dy, shown[2], shown[3]


def within_screen(rect: Rect) -> bool:
    x, y, w, h = rect
    return x >= MARGIN and y >= MARGIN and x + w <= SCREEN_W - MARGIN and y + h <= SCREEN_H - MARGIN


def covers(rect: Rect, point: Tuple[float, float]) -> bool:
    x, y, w, h = rect
    return x <= point[0] <= x + w and y <= point[1] <= y + h


def fixed_target(item_name: str, point: bool, pointx: float, pointy: float) -> Optional[Tuple[float, float]]:
    """The target the data fixes for an item, or None when the game finds it while playing."""
    fixed = FIXED_TARGETS.get(item_name.lower())
    if fixed is not None:
        return fixed
    if item_name.lower() in KINDS_WITH_OWN_TARGETS:
        return None
    return (pointx, pointy) if point else None


def problems(target: Tuple[float, float], spots: List[Tuple[float, float]], popup: Rect) -> List[str]:
    """What is wrong with the pop-up of an arrow at target (on the screen): empty when it is fine."""
    shown = place(target, spots, popup)
    found = []
    if not within_screen(shown):
        found.append(f"its pop-up at ({shown[0]:g}, {shown[1]:g}) does not fit on the screen")
    if covers(shown, target):
        found.append(f"its pop-up covers the arrow's target ({target[0]:g}, {target[1]:g})")
    return found
