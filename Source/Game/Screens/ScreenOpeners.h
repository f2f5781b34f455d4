#pragma once
// Screens that live in libraries above the front end (profiles, options, credits, high scores, trophies, the ways to
// play) are made here by name, so the menus and the loading screen can open them without linking them. The application
// registers every maker at start-up; tests register what they need.
#include <functional>
#include <memory>
#include <string>

class ApplicationMode;
class MainMenuMode;

// The menu that opens the screen, or null when there is none (the first run's profile dialog).
using ScreenMaker = std::function<std::unique_ptr<ApplicationMode>(MainMenuMode* menu)>;

namespace ScreenNames
{
inline constexpr const char* kAccounts = "AccountMode";
// The new-profile dialog that replaces the profile made in this run.
inline constexpr const char* kFirstProfile = "NewAccountMode.replacing";
inline constexpr const char* kOptions = "OptionsMode";
inline constexpr const char* kPlayOptions = "PlayOptionsMode";
inline constexpr const char* kQuitConfirm = "QuitConfirmMode";
inline constexpr const char* kCredits = "CreditsMode";
inline constexpr const char* kHighScores = "HighScoresMode";
inline constexpr const char* kTrophies = "TrophyMode";
inline constexpr const char* kCityTour = "ChooseStageMode";
inline constexpr const char* kFreePlay = "ChooseFreeLevelMode";
} // namespace ScreenNames

void RegisterScreen(const std::string& name, ScreenMaker maker);
// Forgets every maker (tests start clean).
void ClearScreens();
// The new screen, or null (logged) when no maker of that name is registered.
std::unique_ptr<ApplicationMode> MakeScreen(const std::string& name, MainMenuMode* menu);
