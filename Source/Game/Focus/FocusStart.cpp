/*
 * Three lookups that choose where the focus begins and what Escape presses: a table of start names
 * for each screen class, a ranked list of back controls, and a matcher that reads a trailing '*'
 * as a prefix. Both tables are function statics, so each is built once, on its first call, and
 * then shared by every later call.
 */
#include "Game/Focus/FocusStart.h"

#include <algorithm>
#include <map>

const std::vector<std::string>& PreferredStartControls(const std::string& screen)
{
    static const std::map<std::string, std::vector<std::string>> preferred = {
        // The title and the menu above it.
        {"MainMenuMode", {"button_play", "button_play_city_mode"}},
        {"ChooseStageMode", {"dancer_*"}},
        {"ChooseLevelMode", {"podium_*"}},
        {"ChooseFreeLevelMode", {"PlayButton"}},
        {"LevelIntroMode", {"button_play"}},
        {"EditMode", {"EditPause"}},
        {"InGameMenuMode", {"button_resume"}},
        {"WinLevelMode", {"Continue"}},
        {"WinResultsMode", {"Continue"}},
        {"WinFreeLevelMode", {"Continue"}},
        {"WinTrophyMode", {"Continue"}},
        {"LoseLevelMode", {"TryAgain"}},
        {"CreditsMode", {"Next"}},
        {"AccountMode", {"OK"}},
        {"OptionsMode", {"button_ok"}},
        // Where a yes cannot be undone, the focus starts on the way back.
        {"QuitConfirmMode", {"button_cancel"}},
        {"InGameQuitConfirmMode", {"button_cancel"}},
        {"AccountDeleteMode", {"button_no"}},
        {"YesNoDialogMode", {"YesNoNo"}},
        {"EditConfirmMode", {"EditConfirmCancel"}},
    };
    // The empty answer is static as well, so the reference returned for an unnamed screen still
    // points to a live vector after the call returns.
    static const std::vector<std::string> none;
    const auto found = preferred.find(screen);
    return found != preferred.end() ? found->second : none;
}

int BackControlRank(const std::string& name)
{
    static const std::vector<std::string> back = {"button_back", "button_cancel",     "Cancel",    "practice_back",
                                                  "button_menu", "MenuButton",        "MainMenu",  "button_mainmenu",
                                                  "YesNoNo",     "EditConfirmCancel", "button_no", "No"};
    const auto found = std::find(back.begin(), back.end(), name);
    // The rank is the index in the list, so "button_back" is 0 and "No" is 11. A lower rank is the
    // nearer way back.
    return found != back.end() ? static_cast<int>(found - back.begin()) : -1;
}

bool MatchesPreferred(const std::string& preferred, const std::string& name)
{
    // The empty check keeps back() off an empty string. For "dancer_*" only the first seven
    // characters are compared, so "dancer_3" and "dancer_" both match but "dance" does not. A lone
    // "*" matches every name.
    if (!preferred.empty() && preferred.back() == '*')
        return name.compare(0, preferred.size() - 1, preferred, 0, preferred.size() - 1) == 0;
    return name == preferred;
}
