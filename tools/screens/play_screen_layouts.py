"""The scene layouts of the stage map, the level and free-play selections, the level intro, the
pause menu and the results screens. Node names are the ones the screens look up; the results
layouts leave a free band (300 x 90 px) for the hit-error graph."""
from tools.art import play_screens as art
from tools.common import screen_songs
from tools.screens import board_layout
from tools.screens.layout_kit import anim, group, layout, node, spr, text
from tools.screens.layout_kit import push_button as push

WHITE = "#FFFFFFFF"
SOFT = "#D8D0FFFF"
GOLD = "#FFD23FFF"
SCREEN_FILES = [art.SHARED, art.STAGE, art.FREE, art.INTRO, art.WIN, art.LOSS, art.PAUSE]
# Where the results screens leave room for the timing graph (x, y, width, height).
GRAPH_AREA = (250, 452, 300, 90)


def label(name, value, x, y, width=0, font="font_ui", color=SOFT, **attrs):
    # A centred text is placed by its middle and wraps at the width.
    if width:
        attrs = {"width": str(width), "halign": "center", **attrs}
        x += width // 2
    return text(name, value, font, x, y, color=color, **attrs)


def cassettes(name, x, y, songs):
    return group(name, x, y, [spr(song, f"cassette_{song}", visible="false") for song in songs])


def goal_node(k, x, y):
    # As on the board: one icon per task (the level's task is shown), and the stamp once it is met.
    icons = [spr(task, image, visible="false") for task, image in board_layout.TASK_ICONS.items()]
    return group(f"goal_{k}", x, y, [group("icon", 0, 0, icons, width=34, height=34, hitTest="true"),
                                     spr("stamp", "goal_stamp", visible="false")], width=34, height=34)


# A goal's trophy on the intro and the results: its icon, its progress meter and, once complete,
# its stamp, in a slot a fifth of the row wide.
GOAL_SLOT = (148, 64)


def trophy_panel(k, x, y):
    return group(f"goal_{k}", x, y, [
        spr("bg", "goal_panel_bg"),
        anim("icon", "st_trophy_icons", 8, 6),
        group("meter", 18, 48, [spr("base", "trophy_meter_base"), spr("fill", "trophy_meter_fill"),
                                spr("star", "trophy_meter_star", -8, -3)], width=112, height=10),
        spr("stamp", "trophy_stamp", 78, 2, visible="false"),
    ], width=GOAL_SLOT[0] - 8, height=GOAL_SLOT[1])


# --- pause menu ----------------------------------------------------------------------------------
def pause_layout():
    buttons = [("button_resume", "RESUME"), ("button_practice", "PRACTICE"), ("button_options", "OPTIONS"),
               ("button_trophy", "TROPHIES"), ("button_menu", "MAIN MENU"), ("button_quit", "QUIT GAME")]
    children = [spr("dimmer", "screen_dimmer"), spr("panel", "pause_panel", 240, 100),
                spr("title", "pause_title", 260, 120)]
    children += [push(name, words, 320, 186 + i * 50) for i, (name, words) in enumerate(buttons)]
    return layout("PauseLayout", group("pause_root", 0, 0, children, width=800, height=600))


# --- practice set-up -----------------------------------------------------------------------------
# Each setting is a row: a button that lowers it, its value, a button that raises it.
PRACTICE_ROWS = [("speed", "SLOWER", "SPEED 100 %", "FASTER"),
                 ("first", "EARLIER", "FROM BAR 1", "LATER"),
                 ("last", "EARLIER", "TO BAR 1 OF 1", "LATER")]


def practice_layout():
    children = [spr("dimmer", "screen_dimmer"), spr("panel", "practice_panel", 120, 70),
                label("practice_title", "PRACTICE", 120, 92, width=560, font="font_ui_title", color=GOLD),
                label("practice_level", "", 120, 132, width=560, color=WHITE)]
    for i, (name, lower, value, higher) in enumerate(PRACTICE_ROWS):
        y = 176 + i * 60
        children += [push(f"practice_{name}_down", lower, 144, y),
                     label(f"practice_{name}", value, 304, y + 10, width=192, font="font_ui_title", color=WHITE),
                     push(f"practice_{name}_up", higher, 496, y)]
    children += [label("practice_hint", "A bar of lead-in plays before each loop. Nobody fails, and nothing is "
                       "recorded: no progress, no high score.", 170, 364, width=460, color=SOFT),
                 push("practice_back", "BACK", 200, 452), push("practice_start", "START", 440, 452)]
    return layout("PracticeLayout", group("practice_root", 0, 0, children, width=800, height=600))


# --- city map ------------------------------------------------------------------------------------
CITY_NODES = ["NewYork", "LosAngeles", "Miami", "London"]
CITY_X = [110, 300, 500, 690]
CITY_Y = 230
DANCER_LOOKS = ["female1A", "male1A", "female2A"]
DANCER_TINTS = ["#9FF4FFFF", "#E2B8FFFF", "#FFA8CCFF", "#AFC8FFFF"]


def dancer_xs(city):
    return [92] if city == 0 else [50, 134]


def stage_select_layout():
    cities, lamps = [], []
    for c, name in enumerate(CITY_NODES):
        gx = CITY_X[c] - 120
        children = [spr("glow", f"stagemap_glow_{c + 1}", 0, 150),
                    anim("stage", f"st_stagemap_sign_{c + 1}", 25, 60, initialAnimation="flicker")]
        for d, dx in enumerate(dancer_xs(c)):
            look = DANCER_LOOKS[(c + d) % len(DANCER_LOOKS)]
            stage = 1 if c == 0 else 2 * (c + 1) - 2 + d
            children.append(node("animatedspritenode", f"dancer_{d + 1}", dx, 150,
                                 [spr("mousemask", "stagemap_mousemask")],
                                 spriteType=f"st_stagemap_dancer_{look}", initialAnimation="dance",
                                 color=DANCER_TINTS[c]))
            children.append(label(f"stage_label_{d + 1}", f"STAGE {stage}", dx - 22, 250, width=100,
                                  color=WHITE))
            if stage >= 2:
                lamps.append(spr(f"lamp_{stage}", f"stagemap_lamp_{stage}", gx + dx + 8, CITY_Y + 106))
        cities.append(group(name, gx, CITY_Y, children, width=240, height=280))
    children = ([spr("bg", "stagemap_bg"), spr("title", "stagemap_title", 100, 20), group("NeonLights", 0, 0, lamps)]
                + cities
                + [label("hint", "Click a dancer to open that stage", 0, 548, width=800),
                   push("button_mainmenu", "MAIN MENU", 620, 540)])
    return layout("StageSelectLayout", group("stage_select_root", 0, 0, children, width=800, height=600))


# --- level selection -----------------------------------------------------------------------------
def level_select_background(city, name):
    return layout(name, group(f"levelselect_bg_{city}", 0, 0, [
        spr("bg", f"levelselect_bg_{city}"),
        anim("stage", "st_levelselect_night", 310, 18),
    ], width=800, height=600))


# Stages have three levels: the first three podiums stand in the middle, the others at the sides.
PODIUM_X = {1: 160, 2: 320, 3: 480, 4: 0, 5: 640}


def podium_node(i):
    songs = screen_songs.story_songs()
    x = PODIUM_X[i]
    completed = group("completed", 10, 70, [
        anim("grade", "st_screen_grade", 0, 0),
        text("score", "0", "AlbaMatter17", 62, 16, color=GOLD),
        spr("sparkle", "podium_sparkle", -6, -6, visible="false"),
    ], visible="false")
    children = [
        spr("base", "podium", 5, 150),
        group("hilite", -10, 204, [spr("selected", "podium_selected")]),
        completed,
        label("text_song_title", "", 0, 136, width=160, color=WHITE),
        cassettes("cassette", 20, 160, songs),
        spr("cassette_locked", "cassette_locked", 20, 160),
    ]
    children += [goal_node(k, 2 + (k - 1) * 32, 304) for k in range(1, 6)]
    return group(f"podium_{i}", x, 110, children, width=160, height=340)


def level_select_layout():
    children = [spr("shade", "levelselect_shade"),
                push("button_prev_stage", "< PREVIOUS", 16, 16),
                anim("Title_prev", "st_levelselect_title", 16, 60),
                push("button_next_stage", "NEXT >", 624, 16),
                anim("Title_next", "st_levelselect_title", 554, 60)]
    children += [podium_node(i) for i in range(1, 6)]
    children += [push(f"podium_{i}_playbutton", "PLAY", PODIUM_X[i], 470) for i in range(1, 6)]
    children += [group("goal_box", 200, 520, width=400, height=30),
                 label("text_rollover", "", 200, 526, width=400),
                 push("button_back", "MAIN MENU", 16, 544),
                 push("button_practice", "PRACTICE", 624, 544)]
    return layout("LevelSelectLayout", group("level_select_root", 0, 0, children, width=800, height=600))


# --- free play -----------------------------------------------------------------------------------
# The "My music" shelf: the player's own modules, a page of rows at a time, in place of the tapes.
MY_ROWS = 6
MY_ROW = (580, 28)
MY_COLUMNS = (14, 390, 490)


def my_music_row(i):
    x_title, x_length, x_tempo = MY_COLUMNS
    return group(f"my_row_{i + 1}", 110, 128 + i * 30, [
        spr("bg", "mymusic_row"),
        spr("hilite", "mymusic_row_hilite", -6, -6, visible="false"),
        text("title", "", "font_ui", x_title, 6, color=WHITE),
        text("length", "", "font_ui", x_length, 6, color=SOFT),
        text("tempo", "", "font_ui", x_tempo, 6, color=SOFT),
        spr("problem", "mymusic_problem", x_tempo, 4, visible="false"),
    ], width=MY_ROW[0], height=MY_ROW[1], visible="false")


def my_music_shelf():
    x_title, x_length, x_tempo = MY_COLUMNS
    heads = [text(f"head_{word.lower()}", word, "font_ui", 110 + x, 104, color=GOLD)
             for word, x in (("TITLE", x_title), ("LENGTH", x_length), ("TEMPO", x_tempo))]
    children = [spr("panel", "mymusic_panel", 90, 88)] + heads
    children += [my_music_row(i) for i in range(MY_ROWS)]
    children += [label("my_empty", "", 130, 170, width=540, color=WHITE),
                 push("MyPrevButton", "< PREV", 106, 310),
                 label("my_note", "", 270, 316, width=260),
                 push("MyNextButton", "NEXT >", 534, 310)]
    return group("my_music", 0, 0, children, visible="false")


def free_play_layout():
    tapes = []
    for k, song in enumerate(screen_songs.free_play_songs()):
        col, row = k % 4, k // 4
        x, y = 110 + col * 150, 96 + row * 92
        tapes.append(group(song, x, y, [
            spr("hilite", "tape_hilite", -10, -10, visible="false"),
            spr("tape", f"cassette_{song}"),
            spr("tape_bw_locked", f"tape_bw_{song}"),
            spr("case", "tape_case"),
        ], width=art.TAPE[0], height=art.TAPE[1]))
    panels = [spr(f"panel_{i}", f"boombox_panel_{i}") for i in range(3)]
    children = [spr("bg", "freeplay_bg"), spr("title", "freeplay_title", 200, 18),
                group("tapes", 0, 0, tapes), my_music_shelf(),
                push("MyMusicButton", "MY MUSIC", 624, 28), push("SongsButton", "SONGS", 624, 28, visible="false"),
                spr("boombox", "boombox_body", 188, 360),
                group("BoomBox", 228, 402, panels),
                node("radiobuttonnode", "EasyButton", 24, 410, images="freeplay_radio_easy",
                     group="difficulty"),
                node("radiobuttonnode", "MediumButton", 24, 456, images="freeplay_radio_medium",
                     group="difficulty"),
                node("radiobuttonnode", "HardButton", 24, 502, images="freeplay_radio_hard",
                     group="difficulty"),
                push("PracticeButton", "PRACTICE", 624, 420),
                push("PlayButton", "PLAY", 624, 480),
                push("MenuButton", "MAIN MENU", 624, 540)]
    return layout("FreePlaySelectLayout", group("free_play_root", 0, 0, children, width=800, height=600))


# --- level intro ---------------------------------------------------------------------------------
def intro_layout():
    goals = [trophy_panel(k, (k - 1) * GOAL_SLOT[0], 0) for k in range(1, 6)]
    children = [spr("bg", "intro_bg"), spr("bg_overlay", "intro_overlay"),
                spr("title", "intro_title", 190, 28),
                anim("character", "st_intro_character", 60, 120),
                cassettes("cassette", 340, 130, screen_songs.story_songs()),
                label("old_score_text", "YOUR BEST", 480, 130, color=GOLD),
                anim("old_grade", "st_screen_grade", 480, 156),
                text("old_score_number", "0", "AlbaMatter17", 544, 172, color=WHITE),
                group("goals", 30, 252, goals, width=5 * GOAL_SLOT[0], height=GOAL_SLOT[1]),
                spr("tip_panel", "intro_panel", 140, 330),
                label("tip_heading", "TIP", 140, 350, width=520, color=GOLD),
                label("text_tips", "", 170, 380, width=460, color=WHITE),
                push("button_back", "BACK", 100, 530),
                push("button_practice", "PRACTICE", 320, 530),
                push("button_play", "PLAY", 540, 530)]
    return layout("LevelIntroLayout", group("intro_root", 0, 0, children, width=800, height=600))


# --- results -------------------------------------------------------------------------------------
def win_background_layout():
    spots = [spr(f"spot_light_{i + 1}", "win_spot", 40 + i * 180, 0, alpha="0.5") for i in range(4)]
    return layout("win_backgroundLayout", group("win_background_root", 0, 0,
                                                [spr("bg", "win_bg")] + spots
                                                + [spr("background_overlay", "win_overlay")],
                                                width=800, height=600))


def results_common(title_image):
    return [spr("panel", "win_panel", 80, 70), spr("title", title_image, 120, 84),
            anim("hiscore", "st_win_hiscore", 190, 150), anim("nohiscore", "st_win_nohiscore", 190, 150),
            label("text_final_score", "SCORE", 150, 214, color=GOLD),
            text("number_final_score", "0", "font_score", 150, 236, color=WHITE),
            anim("grade", "st_screen_grade", 330, 222),
            label("text_old_score", "PREVIOUS BEST", 430, 214, color=GOLD),
            text("number_old_score", "0", "AlbaMatter17", 430, 244, color=WHITE),
            anim("old_grade", "st_screen_grade", 580, 222),
            label("text_combo", "BIGGEST COMBO", 150, 296, color=GOLD),
            text("number_combo_count", "0", "font_score", 320, 288, color=WHITE)]


def win_goal_layout():
    goals = [trophy_panel(k, (k - 1) * GOAL_SLOT[0], 0) for k in range(1, 6)]
    children = results_common("win_title") + [
        group("goals", 30, 336, goals, width=5 * GOAL_SLOT[0], height=GOAL_SLOT[1]),
        label("text_tips", "", 150, 410, width=500, color=SOFT),
        push("MainMenu", "MAIN MENU", 100, 548), push("Watch", "WATCH", 320, 548),
        push("Continue", "CONTINUE", 540, 548)]
    return layout("Linear_win_w_goalLayout", group("win_goal_root", 0, 0, children, width=800, height=600))


def free_win_layout():
    children = results_common("win_title") + [
        label("text_difficulty", "DIFFICULTY", 150, 350, color=GOLD),
        anim("difficulty", "st_screen_difficulty", 320, 340),
        push("MainMenu", "MAIN MENU", 100, 548), push("Watch", "WATCH", 320, 548),
        push("Continue", "CONTINUE", 540, 548)]
    return layout("freeplay_win_normalLayout", group("free_win_root", 0, 0, children, width=800, height=600))


def loss_layout():
    children = [spr("bg", "loss_bg"), spr("panel", "loss_panel", 100, 60), spr("title", "loss_title", 120, 76),
                cassettes("cassette", 160, 160, screen_songs.story_songs()),
                group("stats", 310, 160, [
                    text("text_completed_percentage", "0% COMPLETE", "font_ui_title", 0, 0, color=WHITE),
                    text("text_duration", "DURATION: 0:00", "font_ui", 0, 44, color=SOFT)]),
                group("score", 160, 270, [label("score_text", "SCORE", 0, 0, color="#FF5A6AFF"),
                                          text("score_number", "0", "font_score", 0, 22, color=WHITE)]),
                group("buttons", 0, 0, [push("TryAgain", "TRY AGAIN", 140, 400),
                                        push("NewSong", "NEW SONG", 320, 400),
                                        push("MainMenu", "MAIN MENU", 500, 400),
                                        push("Watch", "WATCH", 320, 346)])]
    return layout("level_lossLayout", group("loss_root", 0, 0, children, width=800, height=600))


def loss_free_layout():
    return layout("level_loss_freeplay_modeLayout", group("loss_free_root", 0, 0, [
        label("mode", "FREE PLAY", 440, 280, color="#FF5A6AFF"),
        anim("difficulty", "st_screen_difficulty", 440, 304)], width=800, height=600))


def loss_city_layout():
    return layout("level_loss_city_modeLayout", group("loss_city_root", 0, 0, [
        label("mode", "CITY TOUR", 440, 280, color="#FF5A6AFF")], width=800, height=600))


def build(res):
    res.add(art.PAUSE, pause_layout())
    res.add(art.PAUSE, practice_layout())
    res.add(art.STAGE, stage_select_layout())
    for city, name in enumerate(["NYLevelSelectBGLayout", "LALevelSelectBGLayout", "MiamiLevelSelectBGLayout",
                                 "LondonLevelSelectBGLayout"]):
        res.add(art.SHARED, level_select_background(city + 1, name))
    res.add(art.SHARED, level_select_layout())
    res.add(art.FREE, free_play_layout())
    res.add(art.INTRO, intro_layout())
    res.add(art.WIN, win_background_layout())
    res.add(art.WIN, win_goal_layout())
    res.add(art.WIN, free_win_layout())
    res.add(art.LOSS, loss_layout())
    res.add(art.LOSS, loss_free_layout())
    res.add(art.LOSS, loss_city_layout())
