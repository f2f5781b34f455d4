"""The trophies' scene layouts: the small trophy panel other screens embed, the trophy room and
the celebration. Node names the code looks up: a panel's "icon", "bg", "stamp", "meter" ("fill",
"base", "star"); the room's "goals" (a panel per trophy, named like it, with "info", "shadow",
"trophy" and "outline"), "roll_over_description" and "MainMenu"; the celebration's "title_sweet",
"trophy" (a picture per trophy, named like it), "text_message" and "Continue"."""
from tools.art import trophies as art
from tools.art import trophy_catalogue as catalogue
from tools.screens.layout_kit import anim, group, layout, node, spr, text

COLUMNS = 5
GRID = (28, 74)
STEP = (150, 144)
ROLL_OVER_TEXT = "Point at a trophy to see what it takes"


def meter(x, y):
    w, h = art.METER_SIZE
    return group("meter", x, y, [spr("base", "trophy_meter_base"), spr("fill", "trophy_meter_fill"),
                                 spr("star", "trophy_meter_star", -8, -3)], width=w, height=h)


def small_panel_layout():
    """A trophy on one line: its icon, the meter and the stamp; intro and results screens embed it."""
    return layout("trophyPanelLayout", group("trophy_panel", 0, 0, [
        spr("bg", "trophy_small_panel_bg"),
        anim("icon", "st_trophy_icons", 8, 8),
        meter(60, 24),
        spr("stamp", "trophy_stamp", 190, 6, visible="false"),
    ], width=240, height=56))


def room_panel(name, label, x, y):
    w, h = art.PANEL_SIZE
    tw, _th = art.TROPHY_SIZE
    return group(name, x, y, [
        spr("outline", "trophy_panel_outline", visible="false"),
        spr("bg", "trophy_panel_bg"),
        spr("shadow", f"{name}_shadow", (w - tw) // 2, 6),
        spr("trophy", f"{name}_cup", (w - tw) // 2, 6, visible="false"),
        spr("stamp", "trophy_stamp", 96, 2, visible="false"),
        group("info", 0, 96, [text("label", label, "font_ui", w // 2, 0, halign="center", color="#E8E0FFFF")],
              width=w, height=18),
        meter(16, 118),
    ], width=w, height=h)


def room_layout():
    panels = []
    for i, (name, _task, _kind, _levels, _metal, label) in enumerate(catalogue.trophies()):
        col, row = i % COLUMNS, i // COLUMNS
        panels.append(room_panel(name, label, GRID[0] + col * STEP[0], GRID[1] + row * STEP[1]))
    return layout("TrophyRoomLayout", group("trophy_room", 0, 0, [
        spr("bg", "trophy_room_bg"),
        spr("title", "trophy_room_title", 220, 12),
        group("goals", 0, 0, panels, width=800, height=510),
        spr("caption_plate", "trophy_room_caption_plate", 120, 508),
        text("roll_over_description", ROLL_OVER_TEXT, "font_ui", 400, 519, halign="center"),
        node("buttonnode", "MainMenu", 620, 552, images="ui_push_button", text="MAIN MENU", font="font_ui"),
    ], width=800, height=600))


def win_layout():
    tw, th = art.BIG_TROPHY_SIZE
    pictures = [spr(name, f"{name}_big", visible="false") for name, *_rest in catalogue.trophies()]
    return layout("trophy_winLayout", group("trophy_win", 0, 0, [
        spr("backdrop", "trophy_win_backdrop"),
        spr("title_sweet", "trophy_win_title_sweet", 190, 40),
        spr("pedestal", "trophy_win_pedestal", 290, 318),
        group("trophy", 400 - tw // 2, 346 - th, pictures, width=tw, height=th),
        text("text_message", "", "font_ui", 400, 400, halign="center"),
        node("buttonnode", "Continue", 320, 500, images="ui_push_button", text="CONTINUE", font="font_ui"),
    ], width=800, height=600))


def build(res):
    res.add(art.UI, small_panel_layout())
    res.add(art.ROOM, room_layout())
    res.add(art.WIN, win_layout())
