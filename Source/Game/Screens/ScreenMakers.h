#pragma once
// Screens opened by name from screens that cannot include them (the options, the quit dialog and
// the trophy room are opened from the pause menu, which sits below them in the build). The
// application, or the screen's own library, registers how each is made.
#include <functional>
#include <memory>
#include <string>

class ApplicationMode;

using ScreenMaker = std::function<std::unique_ptr<ApplicationMode>()>;

inline constexpr const char* kOptionsScreen = "OptionsMode";
inline constexpr const char* kQuitConfirmScreen = "QuitConfirmMode";
inline constexpr const char* kTrophyRoomScreen = "TrophyMode";
inline constexpr const char* kCityTourScreen = "ChooseStageMode";
inline constexpr const char* kFreePlayScreen = "ChooseFreeLevelMode";

// An empty maker removes the screen.
void SetScreenMaker(const std::string& screen, ScreenMaker maker);
// Null when nobody registered the screen.
std::unique_ptr<ApplicationMode> MakeScreen(const std::string& screen);
