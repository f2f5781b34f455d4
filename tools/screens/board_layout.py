"""The board's scene layouts: gameboardLayout, the set pop-up, the goal icon and the city background."""
from tools.art import board_geometry as geo
from tools.art import cities as art_cities
from tools.art.city import GOOD, RAD, SUPER_RAD
from tools.common.resdefs import element
from tools.screens.layout_kit import node, spr

FLOOR_NODES = ["Floor_green", "Floor_purple", "Floor_yellow", "Floor_blue"]
SET_TYPES = ["keyboard", "shoe", "cube", "glasses", "guitar"]
# The icon tints the game gives symbols of each floor, so the set badges match the dancers.
ICON_TINTS = ["#1AFF1AFF", "#EC85F6FF", "#FFCC33FF", "#5CC7F8FF"]
# Trophy tasks and the icon each shows on the board's goal slots.
TASK_ICONS = {"combo_25": "goal_icon_combo", "combo_50": "goal_icon_combo_50", "grade_b": "goal_icon_grade",
              "grade_a": "goal_icon_grade_a", "sets_5": "goal_icon_sets", "set_types_3": "goal_icon_set_types",
              "sets_3": "goal_icon_sets_3", "sets_all_2": "goal_icon_sets_all", "keyboard_sets_2": "goal_icon_keyboard"}


def floor_node(i):
    colour = geo.FLOORS[i][0]
    bx, by, bw, bh = geo.floor_box(i)
    spots = geo.dancer_spots(i)
    # Dancers are drawn from their top left corner: put each spot so the feet stand on it.
    dancers = [node("scenenode", str(k + 1), round(x - bx - geo.DANCER_W / 2), round(y - by - geo.DANCER_H + 2))
               for k, (x, y) in enumerate(spots)]
    meter = [spr(f"light_{k + 1}", f"meter_light_{colour}", round(x - bx - 9), round(y - by - 9))
             for k, (x, y) in enumerate(geo.meter_points(i))]
    # Waiting dancers stand 5 units up and left of their node.
    waits = [node("scenenode", f"wait_{k + 1}", round(x - bx - geo.DANCER_W / 2 + 5), round(y - by - geo.DANCER_H + 5))
             for k, (x, y) in enumerate(geo.queue_spots(i))]
    sets = []
    for k, (x, y) in enumerate(geo.set_nodes(i)):
        icons = [spr(t, f"set_{t}", color=ICON_TINTS[i], visible="false") for t in SET_TYPES]
        sets.append(node("scenenode", f"set_{k + 1}", round(x - bx), round(y - by), [
            spr("plate", f"set_plate_{colour}", -2, -2),
            node("scenenode", "icon", 32, 16, icons, width="32", height="32"),
            node("textspritenode", "number", 74, 19, text="1", font="font_set_count"),
        ], width="92", height="48", visible="false"))
    cx, cy = bw / 2, bh / 2
    children = [
        spr("empty", f"floor_{colour}_empty"),
        spr("bkg", f"floor_{colour}_bkg", hitTest="true"),
        spr("hilite", f"floor_{colour}_hilite", alpha="0"),
        spr("pressed", f"floor_{colour}_pressed", visible="false"),
        node("scenenode", "meter", 0, 0, meter, width=str(bw), height=str(bh)),
        node("scenenode", "dancer", 0, 0, dancers, width=str(bw), height=str(bh)),
        node("animatedspritenode", "warning", round(cx - 59), round(cy - 23), spriteType="st_floor_warning",
             initialAnimation="warning", visible="false"),
        node("scenenode", "multiset_score", round(cx - 100), round(cy - 70), width="200", height="0"),
    ] + waits + sets
    return node("scenenode", FLOOR_NODES[i], bx, by, children, width=str(bw), height=str(bh))


def goal_icon_layout():
    # The game shows the one icon of the level's task in each slot.
    icons = [spr(task, image, visible="false") for task, image in TASK_ICONS.items()]
    return element("scenelayout", [("name", "goalIconLayout")], [
        node("scenenode", "goal", 0, 0, [
            node("scenenode", "icon", 0, 0, icons, width="34", height="34", hitTest="true"),
            spr("stamp", "goal_stamp", visible="false"),
        ], width="34", height="34")])


def gameboard_layout():
    hub_w = int(2 * geo.HUB * geo.RX) + 24
    hub_h = int(2 * geo.HUB * geo.RY) + 24
    floors = [floor_node(i) for i in (2, 1, 0, 3)]  # back row first, so the front floors draw over them
    goals = [element("sceneref", [("scenename", "goalIconLayout"), ("name", f"goal_{k}"), ("nodeName", f"goal_{k}"),
                                  ("x", str(576 + 36 * (k - 1))), ("y", "60")]) for k in range(1, 6)]
    combo = node("scenenode", "combo", 330, 70, [
        node("scenenode", "effect", 0, 0, [
            spr("rise_notes", "combo_rise_notes", 16, 4, visible="false"),
            spr("rise_stars", "combo_rise_stars", 88, 4, visible="false"),
            spr("pulse_pink", "combo_pulse_pink", -5, -12, visible="false"),
            spr("pulse_cyan", "combo_pulse_cyan", -5, -12, visible="false"),
        ], width="140", height="70"),
        node("textspritenode", "combo_number", 70, 2, text="0", font="font_combo", halign="center", visible="false"),
        spr("text_in_a_row", "combo_in_a_row", -10, 48, visible="false"),
    ], width="140", height="80")
    health = node("scenenode", "health_meter", 250, 6, [
        spr("base", "hud_health_base", 0, 0, [spr("warning", "hud_health_warning", visible="false")]),
        spr("fill", "hud_health_fill", 52, 24),
        node("animatedspritenode", "Rank", -4, -3, spriteType="st_hud_grade"),
    ], width="300", height="46")
    root = node("scenenode", "gameboard", 0, 0, floors + [
        spr("hub", "floor_hub", round(geo.CENTER[0] - hub_w / 2), round(geo.CENTER[1] - hub_h / 2)),
        node("animatedspritenode", "Title", 8, 4, spriteType="st_hud_title"),
        spr("time_plate", "hud_time_plate", 14, 52),
        node("textspritenode", "text_duration_number", 66, 59, text="0:00/0:00", font="font_hud", halign="center"),
        health,
        spr("Rank", "hud_score_plate", 566, 4),
        node("textspritenode", "score_total", 742, 16, text="0", font="font_score", halign="right"),
        combo,
    ] + goals + [
        node("textspritenode", "goal_caption", 754, 98, text="", font="font_ui", halign="right"),
        node("buttonnode", "button_pause", 757, 9, images="btn_pause"),
    ], width="800", height="600")
    return element("scenelayout", [("name", "gameboardLayout")], [root])


def multiset_layout():
    stars = [spr(f"star_{k + 1}", "particle_star", x, y) for k, (x, y) in
             enumerate([(10, 10), (166, 8), (28, 70), (150, 76), (92, -14), (96, 96)])]
    numbers = [spr(f"sets_{n}", f"popup_sets_{n}", 0, 0, visible="false") for n in range(2, 6)]
    icons = [spr(t, f"set_{t}", 84, 52, visible="false", scaleX="1.5", scaleY="1.5") for t in SET_TYPES]
    icons += [spr("plain", "particle_star", 88, 56, visible="false", scaleX="1.5", scaleY="1.5"),
              spr("none", "qmark", 86, 54, visible="false")]
    root = node("scenenode", "multiset_score_display", 0, 0, [
        node("scenenode", "stars", 0, 0, stars, width="200", height="120"),
        node("scenenode", "num_sets", 0, 0, numbers, width="200", height="48"),
        node("scenenode", "icon", 0, 0, icons, width="200", height="120"),
    ], width="200", height="120")
    return element("scenelayout", [("name", "multiset_score_displayLayout")], [root])


def city_layout(city=1):
    """The club behind the board: the backdrop, then the light layers the crowd's health turns on."""
    def layer(name, items):
        return node("scenenode", name, 0, 0, [spr(n, src, x, y) for n, src, (x, y) in items],
                    width="800", height="600")

    good, rad, super_rad = (GOOD, RAD, SUPER_RAD) if city == 1 else art_cities.layers(city)
    root = node("scenenode", f"bg_city_{city}", 0, 0, [
        spr("backdrop", f"city{city}_background"),
        layer("good", good),
        layer("rad", rad),
        layer("super_rad", super_rad),
    ], width="800", height="600")
    return element("scenelayout", [("name", f"bg_city_{city}Layout")], [root])
