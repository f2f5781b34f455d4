/*
 * Names that pair a resource file to load with the layouts inside it to instantiate. The quit
 * layout sits in the options file, and the high-score file holds three layouts.
 */
#pragma once
// Where the menu's small screens find their layouts.
inline constexpr const char* kOptionsFile = "options";
inline constexpr const char* kOptionsLayout = "OptionsLayout";
inline constexpr const char* kQuitLayout = "QuitLayout";
inline constexpr const char* kCreditsFile = "Credits";
inline constexpr const char* kCreditsLayout = "CreditsLayout";
inline constexpr const char* kHighScoresFile = "hi-scores";
inline constexpr const char* kHighScoresLayout = "hiscoreLayout";
inline constexpr const char* kHighScoresNormalLayout = "hiscore_normalLayout";
inline constexpr const char* kHighScoresFreePlayLayout = "hiscore_freeplayLayout";
