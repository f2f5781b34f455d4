"""Names the selection, intro, pause and results screens look up: their layouts, the file each
lives in and the nodes below its root. content_names adds them to the validator's list."""

SCREEN_LAYOUTS = {
    "PauseLayout": ("DialogScreens_rsc", ["button_resume", "button_options", "button_menu", "button_quit",
                                          "button_trophy", "button_practice"]),
    "PracticeLayout": ("DialogScreens_rsc", [
        "practice_level", "practice_speed", "practice_speed_down", "practice_speed_up", "practice_first",
        "practice_first_down", "practice_first_up", "practice_last", "practice_last_down", "practice_last_up",
        "practice_back", "practice_start"]),
    "StageSelectLayout": ("stage_select", [
        "NewYork/stage", "NewYork/glow", "NewYork/dancer_1/mousemask",
        "LosAngeles/dancer_1/mousemask", "LosAngeles/dancer_2/mousemask",
        "Miami/dancer_1/mousemask", "Miami/dancer_2/mousemask",
        "London/dancer_1/mousemask", "London/dancer_2/mousemask", "NeonLights", "button_mainmenu"]),
    "NYLevelSelectBGLayout": ("level_select", ["stage"]),
    "LALevelSelectBGLayout": ("level_select", ["stage"]),
    "MiamiLevelSelectBGLayout": ("level_select", ["stage"]),
    "LondonLevelSelectBGLayout": ("level_select", ["stage"]),
    "LevelSelectLayout": ("level_select", [
        "button_back", "button_next_stage", "button_prev_stage", "Title_prev", "Title_next", "goal_box",
        "text_rollover", "button_practice"]
        + [f"podium_{i}_playbutton" for i in range(1, 6)]
        + [f"podium_{i}/{child}" for i in range(1, 6)
           for child in ("completed", "score", "grade", "sparkle", "text_song_title", "cassette", "cassette_locked",
                         "hilite", "selected", "goal_1", "goal_5")]),
    "FreePlaySelectLayout": ("freeplay_select", ["BoomBox", "tapes", "PlayButton", "MenuButton", "EasyButton",
                                                 "MediumButton", "HardButton", "PracticeButton", "MyMusicButton",
                                                 "SongsButton", "my_music", "my_empty", "my_note", "MyPrevButton",
                                                 "MyNextButton"]
                             + [f"my_row_{i}/{child}" for i in range(1, 7)
                                for child in ("hilite", "title", "length", "tempo", "problem")]),
    "LevelIntroLayout": ("level_intro", ["button_play", "button_back", "button_practice", "goals", "text_tips", "cassette",
                                         "character", "old_grade", "old_score_number", "old_score_text",
                                         "bg_overlay"]),
    "win_backgroundLayout": ("level_win", ["spot_light_1", "background_overlay"]),
    "Linear_win_w_goalLayout": ("level_win", [
        "hiscore", "nohiscore", "number_final_score", "grade", "number_old_score", "text_old_score", "old_grade",
        "number_combo_count", "goals", "text_tips", "Continue", "MainMenu", "Watch"]),
    "freeplay_win_normalLayout": ("level_win", [
        "hiscore", "nohiscore", "number_final_score", "grade", "number_old_score", "text_old_score", "old_grade",
        "number_combo_count", "difficulty", "Continue", "MainMenu", "Watch"]),
    "level_lossLayout": ("level_outro_loss", [
        "cassette", "stats/text_completed_percentage", "stats/text_duration", "score/score_number",
        "buttons/TryAgain", "buttons/MainMenu", "buttons/NewSong", "buttons/Watch"]),
    "level_loss_freeplay_modeLayout": ("level_outro_loss", ["difficulty"]),
    "level_loss_city_modeLayout": ("level_outro_loss", []),
}
