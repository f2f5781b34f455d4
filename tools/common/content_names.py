"""Names the game code looks up in the data: the single list both the generators and the validator use."""

# Resource files the program loads by exact base name.
NAMED_FILES = [
    "global_constants", "strings", "Loading", "title_and_menu", "level_select", "resources", "DialogScreens_rsc",
    "options", "game_board_rsc", "game_screen", "game_sounds",
    "levels_1", "levels_2", "levels_3", "levels_4", "levels_5", "levels_6", "levels_7",
    "freeplay_levels", "beginner_tutorial", "advanced_tutorial", "tutorial_levels", "random_beats",
    "city_1", "city_2", "city_3", "city_4", "stage_select", "freeplay_select", "level_intro", "level_win",
    "level_outro_loss", "hi-scores", "trophy_tasks", "trophies", "trophy_room", "tips", "profiles", "Credits",
    "YesNoDialogMode", "tutorial", "EditMode",
]

# Files that share start-up resources: they include the shared user-interface file and never reload.
PERMANENT_INCLUDERS = ["title_and_menu", "resources"]
SHARED_UI = "shared_ui"

CONSTANTS = {
    "MusicRowsPerBeat": "int", "BeatWindowMS": "int", "MaxLooseSymbols": "int", "MaxSymbolSets": "int",
    "SymbolsPerSet": "int", "SafeBeatsOnScoredSet": "int", "combo_level_1": "int", "combo_level_2": "int",
    "combo_level_3": "int", "combo_level_4": "int", "MinHealthForBGFX_1": "float", "MinHealthForBGFX_2": "float",
    "MinHealthForBGFX_3": "float", "MinHealthForMusicExtraTracks": "float", "MaxHealthForBooSound": "float",
    "MinHealthForCheerSound": "float", "MaxHealthForDoubleBoos": "float", "MinHealthForDoubleCheers": "float",
    "CheerIntervalBaseSeconds": "float", "CheerIntervalRandomAddon": "float", "BooIntervalBaseSeconds": "float",
    "BooIntervalRandomAddon": "float",
}

FIXED_STRINGS = ["text.quit_confirm", "text.leave_level_confirm", "text.unlock_song", "COMPLETE", "DURATION"]

SYMBOLS = ["score", "keyboard", "shoe", "cube", "glasses", "guitar"]
CODE_IMAGES = (
    ["CursorArrow", "beat_0", "beat_1", "beat_2", "beat_3", "beat_4", "beat_super", "beatline_section",
     "beat_score_perfect", "beat_score_good", "beat_score_poor", "beat_score_miss",
     "invalid_target_keyhole", "target_keyhole"]
    + [f"{s}_keyhole" for s in SYMBOLS]
    + ["cursor_invalid", "cursor_plain", "cursor_score", "cursor_star", "cursor_square", "cursor_circle",
       "cursor_heart", "cursor_diamond", "particle_star", "particle_ministar", "particle_dot", "particle_sparkle",
       "tri_test", "edit_rect", "qmark", "dancer_outline"]
)
DANCER_LISTS = ["female1A", "female1B", "male1A", "female2A", "female2B"]
CODE_IMAGELISTS = DANCER_LISTS + [f"set_{s}" for s in SYMBOLS] + [f"set_{s}_rainbow" for s in SYMBOLS]
CODE_FONTS = ["font_small_score_numbers", "Verdana12", "Verdana8", "AlbaMatter17"]
CODE_SOUNDS = (["sfx_beat_match_correct", "sfx_beat_match_bad", "sfx_beat_match_horrible", "sfx_group_add_to_set",
                "sfx_group_define_set", "sfx_group_set_score"]
               + [f"sfx_cheer_{i}" for i in (1, 2, 3)] + [f"sfx_boo_{i}" for i in (1, 2, 3, 4)])

FLOORS = ["Floor_green", "Floor_purple", "Floor_yellow", "Floor_blue"]
FLOOR_CHILDREN = ["bkg", "hilite", "pressed", "warning", "empty", "meter", "multiset_score", "dancer"] + \
                 [f"wait_{i}" for i in range(1, 6)] + [f"set_{i}" for i in range(1, 6)]
BOARD_CHILDREN = ["health_meter", "score_total", "Rank", "Title", "combo", "text_duration_number", "button_pause"] + \
                 [f"goal_{i}" for i in range(1, 6)]

# Screens' scene layouts: the file each lives in and the nodes the screen looks up below its root
# ("parent/child" where the child must sit below that parent). Later screens add their own here.
SCREEN_LAYOUTS = {
    "Loading": ("Loading", ["splash"]),
    "menu_and_titleLayout": ("title_and_menu", ["logo", "collage", "lights"]),
    "titleLayout": ("title_and_menu", ["button_play"]),
    "menuLayout": ("title_and_menu", [
        "buttons/button_high_scores", "buttons/button_trophy", "buttons/button_credits", "buttons/button_change",
        "buttons/button_options", "buttons/button_quit", "play/button_play_tutorial", "play/button_play_city_mode",
        "play/button_play_freeplay_mode", "play/tutorial_button_bg", "play/city_button_bg",
        "play/freeplay_button_bg", "text_profile_name", "profile_portrait"]),
    "TutorialLayout": ("tutorial", ["arrow", "arrow_spots", "popup/text", "popup/button_ok"]),
    "TrophyRoomLayout": ("trophy_room", ["roll_over_description", "goals", "MainMenu"]),
    "trophy_winLayout": ("level_win", ["title_sweet", "trophy", "text_message", "Continue"]),
    "profilesLayout": ("profiles", [f"{prefix}{i}" for i in range(1, 11)
                                    for prefix in ("profile_slot_", "text_name_", "portrait_")]
                       + ["New", "Delete", "OK", "Cancel"]),
    "new_profileLayout": ("profiles", ["name", "button_ok", "button_cancel", "male_new_profile",
                                       "female_new_profile", "text_instruction_2", "insert_field",
                                       "text_name_taken", "letter_grid", "letter_grid/letter_A",
                                       "letter_grid/letter_space", "letter_grid/letter_delete",
                                       "letter_grid/letter_done"]),
    "delete_profileLayout": ("profiles", ["button_yes"]),
    "OptionsLayout": ("options", ["FullScreen", "MuteSound", "MuteMusic", "Sound", "Music", "ReducedFlashing",
                                  "ReducedMotion", "TextSize100", "TextSize125", "TextSize150", "button_ok",
                                  "button_cancel"]),
    "QuitLayout": ("options", ["text", "button_ok", "button_cancel"]),
    "hiscoreLayout": ("hi-scores", ["CityButton", "FreePlayButton", "button_menu"]
                      + [f"text_rank_{i}" for i in range(1, 11)]),
    "hiscore_normalLayout": ("hi-scores", [f"{prefix}{i}" for i in range(1, 11)
                                           for prefix in ("text_name_", "text_scores_", "grade_")]),
    "hiscore_freeplayLayout": ("hi-scores", ["EasyButton", "MediumButton", "HardButton"]
                               + [f"{prefix}{i}" for i in range(1, 11)
                                  for prefix in ("text_name_", "text_scores_", "song_name_", "watch_")]),
    "CreditsLayout": ("Credits", ["Narvane", "quorvix", "partners", "Previous", "Next", "button_menu"]),
}
# The tutorial the first story level leads to, and the menu's tutorial button starts.
BEGINNER_TUTORIAL_LEVEL = "tutorial_level_beginner"
# The loading screen takes the menu layout's children by position: 1 is hidden, 3 places the
# bar, 5 is the bar, whose first child holds the segments.
MENU_LAYOUT_CHILDREN = 6
MENU_BAR_CHILD = 5
SOUND_LOOPS = ["music_loop_city_1"]

# The selection, intro, pause and results screens keep their own list.
from tools.common.screen_names import SCREEN_LAYOUTS as _SCREEN_LAYOUTS  # noqa: E402

SCREEN_LAYOUTS.update(_SCREEN_LAYOUTS)
