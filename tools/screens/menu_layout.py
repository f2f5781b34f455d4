"""The front end's scene layouts: the loading screen, the club front that carries the loading bar
and the menu, the title, and the menu itself. Child positions that the code relies on are noted."""
from tools.art import menu as art
from tools.common.resdefs import element
from tools.screens.layout_kit import anim, group, layout, spr, text

# Where the menu's pieces sit on the 800 x 600 screen.
LOGO = (170, 36)
BAR_SPOT = ((800 - art.BAR_FRAME_SIZE[0]) // 2, 540)
PARKED = (-2000, -2000)
PLAY = (36, 190)
BUTTONS = (590, 200)
BUTTON_GAP = 54
PROFILE = (24, 524)


def loading_layout():
    # Child 0 is the splash sprite; the code lays a black cover over it.
    return layout("Loading", group("loading_root", 0, 0, [anim("splash", "st_splash")], width=800, height=600))


def loading_bar():
    w, h = art.SEGMENT_SIZE
    segments = [spr(f"segment_{i + 1}", f"loadbar_segment_{i + 1}", 9 + i * (w + 2), 7)
                for i in range(art.SEGMENTS)]
    # Child 0 holds the segments: the frame is their parent, so it is drawn under them.
    return group("loadbar", *PARKED, [spr("segments", "loadbar_frame", 0, 0, segments),
                                      text("loading_label", "LOADING", "font_ui", 0, -22, color="#D8D0FFFF")])


def menu_and_title_layout():
    lights = [spr(f"light_{i + 1}", f"menu_light_{i + 1}", 40 + i * 190, -10) for i in range(len(art.LIGHT_COLOURS))]
    # By position: 1 is hidden while loading, 3 marks the bar's place, 5 is the bar itself.
    children = [
        spr("bg", "menu_bg"),
        spr("logo", "menu_logo", *LOGO),
        spr("collage", "menu_collage", 0, 600 - 170),
        group("loadbar_spot", *BAR_SPOT),
        group("lights", 0, 0, lights),
        loading_bar(),
    ]
    return layout("menu_and_titleLayout", group("menu_and_title", 0, 0, children, width=800, height=600))


def title_layout():
    return layout("titleLayout", group("title", 0, 0, [anim("button_play", "st_button_play", 310, 405)],
                                       width=800, height=600))


def menu_layout():
    bw, bh = art.MENU_BUTTON_SIZE
    buttons = [anim(name, f"st_{name}", 0, i * BUTTON_GAP) for i, (name, _label) in enumerate(art.MENU_BUTTONS)]
    pw, ph = art.PLAY_PLATE_SIZE
    blurbs = {"button_play_city_mode": ("city_mode_blurb", "Dance through four cities"),
              "button_play_freeplay_mode": ("freeplay_mode_blurb", "Any song you have unlocked")}
    play = []
    for i, (name, _label, _colour) in enumerate(art.PLAY_BUTTONS):
        y = i * (ph + 8)
        plate = name.replace("button_play_", "").replace("_mode", "") + "_button_bg"
        play.append(spr(plate, plate, 0, y, visible="false"))
        play.append(anim(name, f"st_{name}", 20, y + 6))
        if name in blurbs:
            blurb, words = blurbs[name]
            play.append(text(blurb, words, "font_ui", 34, y + 64, color="#D8D0FFFF"))
    profile = [anim("profile_portrait", "st_profile_portrait"),
               # A typed name: the TrueType face draws every letter the name field takes.
               text("text_profile_name", "Player", "ui_truetype", 74, 22, color="#FFFFFFFF")]
    return layout("menuLayout", group("menu", 0, 0, [
        group("play", *PLAY, play, width=pw, height=3 * (ph + 8)),
        group("buttons", *BUTTONS, buttons),
        group("profile", *PROFILE, profile),
    ], width=800, height=600))


def build(res):
    # The menu's music loops (one per city) are songs of the songbook, declared with the game's sounds.
    res.add(art.LOADING, loading_layout())
    res.add(art.MENU, menu_and_title_layout())
    res.add(art.MENU, title_layout())
    res.add(art.MENU, menu_layout())
