"""The scene layouts of the menu's own screens: profiles with the new-profile and delete
dialogs, options and the quit question, high scores, and the credits. Node names are the ones
the screens look up; everything else (places, words, looks) is ours."""
from tools.art import screens as art
from tools.screens.layout_kit import anim, group, layout, spr, text
from tools.screens.layout_kit import node as plain_node
from tools.screens.layout_kit import push_button as push

FONT = "font_ui"
TITLE_FONT = "font_ui_title"
# Names a player typed are drawn with the TrueType face, which has every letter the name field takes.
NAME_FONT = "ui_truetype"
SOFT = "#D8D0FFFF"
WHITE = "#FFFFFFFF"
WARNING = "#FF8C7AFF"
def radio(name, label, x, y, group_name, width=120, **attrs):
    """A tab with its label on it; checking one unchecks the others of its group."""
    return plain_node("radiobuttonnode", name, x, y, images="ui_tab", text=label, font=FONT, group=group_name,
                      width=str(width), **attrs)


def check(name, label, x, y):
    return plain_node("checkboxnode", name, x, y, images="ui_checkbox", text=label, font=FONT)


def slider(name, x, y, width):
    return plain_node("slidernode", name, x, y, channelImages="ui_slider_channel", thumbImages="ui_slider_thumb",
                      width=str(width), initialValue="0.5")


def screen(name, root_name, children):
    return layout(name, group(root_name, 0, 0, children, width=800, height=600))


# --- profiles ---------------------------------------------------------------------------------

SLOT_COLUMNS = (90, 430)
SLOT_TOP = 130
SLOT_PITCH = 68
SLOT_WIDTH = 290


def profiles_layout():
    children = [spr("profiles_backdrop", "profiles_bg")]
    for i in range(10):
        col, row = divmod(i, 5)
        x, y = SLOT_COLUMNS[col], SLOT_TOP + row * SLOT_PITCH
        # The screen moves each slot's button 20 to the left; every pixel of it takes clicks.
        children += [
            radio(f"profile_slot_{i + 1}", "", x + 20, y + 4, "profile_slots", width=SLOT_WIDTH,
                  alphaSensitivity="-1"),
            anim(f"portrait_{i + 1}", "st_profile_slot_portrait", x + 14, y - 9, scaleX="0.8", scaleY="0.8"),
            text(f"text_name_{i + 1}", "", NAME_FONT, x + 80, y + 12, color=WHITE),
        ]
    children += [
        push("New", "NEW", 70, 520), push("Delete", "DELETE", 240, 520),
        push("OK", "OK", 410, 520), push("Cancel", "CANCEL", 580, 520),
    ]
    return screen("profilesLayout", "profiles", children)


# The name dialog's letter grid, for players without a keyboard: every key is a named button, in
# rows of equal length, so that a pad moving between controls goes straight up, down and across.
# The dialog reads what a key does from its name: letter_<character>, letter_space, letter_delete
# and letter_done.
LETTER_ROWS = [list("ABCDEFGHIJKLM"), list("NOPQRSTUVWXYZ"),
               list("0123456789") + ["space", "delete", "done"]]
LETTER_LABELS = {"space": "SPACE", "delete": "DEL", "done": "DONE"}
KEY_WIDTH = 50
KEY_PITCH = (KEY_WIDTH + 2, 38)


def letter_key(key, x, y):
    """A key of the grid: a push button drawn with the tab's three slices, as wide as the grid asks."""
    return plain_node("buttonnode", f"letter_{key}", x, y, images="ui_tab", text=LETTER_LABELS.get(key, key),
                      font=FONT, width=str(KEY_WIDTH))


def letter_grid(x, y):
    keys = [letter_key(key, col * KEY_PITCH[0], row * KEY_PITCH[1])
            for row, line in enumerate(LETTER_ROWS) for col, key in enumerate(line)]
    return group("letter_grid", x, y, keys)


def new_profile_layout():
    w, h = art.NEW_PROFILE_PANEL
    grid_width = len(LETTER_ROWS[0]) * KEY_PITCH[0] - (KEY_PITCH[0] - KEY_WIDTH)
    children = [
        spr("new_profile_panel", "new_profile_panel"),
        text("text_title", "NEW PROFILE", TITLE_FONT, 30, 22),
        text("text_instruction_1", "Who is joining the club tonight?", FONT, 30, 64, color=SOFT),
        radio("male_new_profile", "Male", w // 2 - 160, 90, "gender", width=140),
        radio("female_new_profile", "Female", w // 2 + 20, 90, "gender", width=140),
        text("text_instruction_2", "Your name on the guest list:", FONT, 30, 138, color=SOFT),
        plain_node("texteditnode", "name", 30, 156, fieldImages="ui_text_field", font=NAME_FONT, width="380",
                   maxCharacters="12"),
        text("insert_field", "Up to 12 letters, digits or signs: type them or pick them below.", FONT, 30, 254,
             color=SOFT),
        letter_grid((w - grid_width) // 2, 280),
        # Shown by the dialog while the name typed is already a profile's.
        text("text_name_taken", "That name is taken: choose another.", FONT, 30, 398, color=WARNING,
             visible="false"),
        push("button_ok", "OK", w // 2 - 180, 426), push("button_cancel", "CANCEL", w // 2 + 20, 426),
    ]
    return layout("new_profileLayout", group("new_profile", (800 - w) // 2, (600 - h) // 2, children,
                                             width=w, height=h))


def delete_profile_layout():
    w, h = 400, 220
    children = [
        spr("delete_profile_panel", "delete_profile_panel"),
        text("text_question", "DELETE THIS PROFILE?", TITLE_FONT, 30, 24),
        text("text_profile_name", "", NAME_FONT, 30, 70, color=WHITE),
        text("text_warning", "Its progress and trophies are lost for good.", FONT, 30, 104, color=SOFT),
        push("button_yes", "DELETE", 30, 152), push("button_no", "KEEP", 210, 152),
    ]
    return layout("delete_profileLayout", group("delete_profile", (800 - w) // 2, (600 - h) // 2, children,
                                                width=w, height=h))


# --- options and quit ----------------------------------------------------------------------------

def options_layout():
    w, h = 460, 560
    children = [
        spr("options_panel", "options_panel"),
        text("text_title", "OPTIONS", TITLE_FONT, 30, 24),
        check("FullScreen", "Full screen", 40, 80),
        text("text_sound", "Sound effects", FONT, 40, 134, color=SOFT),
        slider("Sound", 40, 158, 260),
        check("MuteSound", "Mute", 330, 154),
        text("text_music", "Music", FONT, 40, 208, color=SOFT),
        slider("Music", 40, 232, 260),
        check("MuteMusic", "Mute", 330, 228),
        # Comfort: kept per profile, read by the effects, the camera and the texts.
        text("text_comfort", "Comfort", FONT, 40, 280, color=SOFT),
        check("ReducedFlashing", "Reduced flashing", 40, 302),
        check("ReducedMotion", "Reduced motion", 240, 302),
        text("text_text_size", "Text size", FONT, 40, 350, color=SOFT),
        radio("TextSize100", "100 %", 40, 372, "text_size", width=116),
        radio("TextSize125", "125 %", 166, 372, "text_size", width=116),
        radio("TextSize150", "150 %", 292, 372, "text_size", width=116),
        # The play settings: offsets and their calibration, keys, scaling.
        push("button_more", "TIMING...", 150, 430),
        push("button_ok", "OK", 60, 490), push("button_cancel", "CANCEL", 240, 490),
    ]
    return layout("OptionsLayout", group("options", (800 - w) // 2, (600 - h) // 2, children, width=w, height=h))


def quit_layout():
    w, h = 400, 200
    children = [
        spr("quit_panel", "quit_panel"),
        text("text", "", FONT, 30, 56, width="340", color=WHITE),
        push("button_ok", "LEAVE", 30, 132), push("button_cancel", "STAY", 210, 132),
    ]
    return layout("QuitLayout", group("quit", (800 - w) // 2, (600 - h) // 2, children, width=w, height=h))


# --- high scores ---------------------------------------------------------------------------------

ROW_TOP = 176
ROW_PITCH = 30


def hiscore_layout():
    children = [spr("hiscores_backdrop", "hiscores_bg"),
                radio("CityButton", "City tour", 70, 116, "hiscore_view", width=130),
                radio("FreePlayButton", "Free play", 210, 116, "hiscore_view", width=130),
                push("button_menu", "MENU", 320, 520)]
    children += [text(f"text_rank_{i + 1}", "", FONT, 70, ROW_TOP + i * ROW_PITCH, color=SOFT) for i in range(10)]
    return screen("hiscoreLayout", "hiscore", children)


def hiscore_normal_layout():
    children = []
    for i in range(10):
        y = ROW_TOP + i * ROW_PITCH
        children += [text(f"text_name_{i + 1}", "", NAME_FONT, 120, y, color=WHITE),
                     text(f"text_scores_{i + 1}", "", FONT, 420, y, color=WHITE),
                     anim(f"grade_{i + 1}", "st_hiscore_grade", 600, y - 5, scaleX="0.5", scaleY="0.5")]
    children.append(text("text_grade_heading", "GRADE", FONT, 596, ROW_TOP - 30, color=SOFT))
    return screen("hiscore_normalLayout", "hiscore_normal", children)


def hiscore_freeplay_layout():
    children = [radio("EasyButton", "Easy", 430, 116, "hiscore_difficulty", width=100),
                radio("MediumButton", "Medium", 540, 116, "hiscore_difficulty", width=100),
                radio("HardButton", "Hard", 650, 116, "hiscore_difficulty", width=100)]
    for i in range(10):
        y = ROW_TOP + i * ROW_PITCH
        children += [text(f"text_name_{i + 1}", "", NAME_FONT, 120, y, color=WHITE),
                     text(f"song_name_{i + 1}", "", FONT, 330, y, color=SOFT),
                     text(f"text_scores_{i + 1}", "", FONT, 580, y, color=WHITE),
                     # The row's play, when its player's profile kept it: a label that takes
                     # clicks, as low as the row, shown by the code.
                     plain_node("buttonnode", f"watch_{i + 1}", 672, y, text="WATCH", font=FONT,
                                visible="false", color="#FFD45AFF")]
    return screen("hiscore_freeplayLayout", "hiscore_freeplay", children)


# --- credits ---------------------------------------------------------------------------------------

CREDIT_PAGES = [
    ("Narvane", "MADE BY PLOVEX", [
        "Zembrala, the rhythm club, is made by Plovex.",
        "",
        "Game design, code, music, pictures and words: the Plovex team.",
        "The Kestrum engine under the game is Plovex's own.",
        "",
        "Thank you for dancing with us.",
    ]),
    ("quorvix", "BUILT ON", [
        "SDL 2 - zlib licence",
        "libopenmpt - BSD 3-clause licence",
        "libsndfile - GNU LGPL 2.1 or later",
        "FreeType - FreeType licence",
        "Fontconfig - MIT-style licence",
        "Expat - MIT licence",
        "TinyXML-2 - zlib licence",
        "libpng - libpng licence",
        "libjpeg-turbo - IJG and BSD 3-clause licences",
        "zlib - zlib licence",
        "Boost - Boost Software Licence 1.0",
        "Made with GCC, CMake, Ninja, GoogleTest, Python and librsvg.",
    ]),
    ("partners", "FONTS", [
        "Liberation fonts - SIL Open Font Licence 1.1",
        "DejaVu fonts - Bitstream Vera licence, with the DejaVu",
        "changes in the public domain",
        "",
        "The licence texts come with the game in its",
        "data/licenses folder.",
    ]),
]


def credits_layout():
    pages = []
    for name, heading, lines in CREDIT_PAGES:
        body = [text(f"{name}_heading", heading, TITLE_FONT, 0, 0)]
        body += [text(f"{name}_line_{k + 1}", line, FONT, 0, 44 + k * 26, color=SOFT)
                 for k, line in enumerate(lines) if line]
        pages.append(group(name, 90, 130, body))
    children = [spr("credits_backdrop", "credits_bg")] + pages + [
        push("Previous", "PREVIOUS", 90, 520), push("button_menu", "MENU", 320, 520), push("Next", "NEXT", 550, 520)]
    return screen("CreditsLayout", "credits", children)


FILES = [art.PROFILES, art.OPTIONS, art.HI_SCORES, art.CREDITS]


def build(res):
    res.add(art.PROFILES, profiles_layout())
    res.add(art.PROFILES, new_profile_layout())
    res.add(art.PROFILES, delete_profile_layout())
    res.add(art.OPTIONS, options_layout())
    res.add(art.OPTIONS, quit_layout())
    res.add(art.HI_SCORES, hiscore_layout())
    res.add(art.HI_SCORES, hiscore_normal_layout())
    res.add(art.HI_SCORES, hiscore_freeplay_layout())
    res.add(art.CREDITS, credits_layout())
