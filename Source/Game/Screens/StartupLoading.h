#pragma once
// What the loading screen loads at start-up, in order, and the level data reload that follows
// (also run when the beat editor is left).
#include <functional>
#include <string>
#include <vector>

class IResourceLoadProgress;
class ResourceManager;
class SceneLayout;

// Where the main menu's layouts live; the loading screen shows its first one while it loads.
inline constexpr const char* kTitleAndMenuFile = "title_and_menu";
inline constexpr const char* kMenuAndTitleLayout = "menu_and_titleLayout";

// The files after "title_and_menu" and before "game_sounds", in loading order.
std::vector<std::string> StartupGroups();
// Loads "title_and_menu" and returns its "menu_and_titleLayout"; throws engine_error naming the
// layout and the file when it is missing.
const SceneLayout& LoadMenuLayout(ResourceManager& resources);
// Every start-up group after "title_and_menu", "game_sounds" last with the progress, then the
// reload. Each step reports its group through `loaded` (for a terminal without a screen).
void LoadStartupGroups(ResourceManager& resources, IResourceLoadProgress& progress,
                       const std::function<void(const std::string&)>& loaded);
// The start-up groups not loaded yet, "game_sounds" among them, each on its own so that a broken
// file keeps no other out (logged): for a front-end screen reached without the loading screen, as
// the stage map is from a beat editor opened on the command line. Loaded groups stay as they are.
void LoadMissingStartupGroups(ResourceManager& resources);
// Unloads free play, random beats and tutorial levels, then loads the tutorials before the
// tutorial levels, and the random beats before the beat lines that use them.
void ReloadLevelData(ResourceManager& resources);
