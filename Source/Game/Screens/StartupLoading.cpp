/*
 * Lists and loads the resource groups read at start-up and loads the menu layout's file.
 * LoadStartupGroups loads them all in order, reports each to an optional callback and passes
 * progress only to the sounds. LoadMissingStartupGroups loads only what is not loaded yet, and
 * ReloadLevelData loads the level groups again.
 */
#include "Game/Screens/StartupLoading.h"

#include "Framework/ResourceManager.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Screens/ScreenLayouts.h"

namespace
{
constexpr int kStageFiles = 7;
} // namespace

std::vector<std::string> StartupGroups()
{
    // The list has 18 groups: these 6, then "levels_1" to "levels_7", then the 5 level groups
    // below.
    std::vector<std::string> groups{"level_select", "resources",      "DialogScreens_rsc",
                                    "options",      "game_board_rsc", "game_screen"};
    for (int stage = 1; stage <= kStageFiles; ++stage)
        groups.push_back("levels_" + std::to_string(stage));
    for (const char* group :
         {"freeplay_levels", "beginner_tutorial", "advanced_tutorial", "tutorial_levels", "random_beats"})
        groups.emplace_back(group);
    return groups;
}

const SceneLayout& LoadMenuLayout(ResourceManager& resources)
{
    resources.Load(kTitleAndMenuFile);
    return RequireLayout(resources, kMenuAndTitleLayout, kTitleAndMenuFile);
}

void LoadStartupGroups(ResourceManager& resources, IResourceLoadProgress& progress,
                       const std::function<void(const std::string&)>& loaded)
{
    for (const std::string& group : StartupGroups())
    {
        resources.Load(group);
        if (loaded)
            loaded(group);
    }
    // Only the sounds group gets the progress object, so the bar follows only this last file.
    resources.Load("game_sounds", &progress);
    if (loaded)
        loaded("game_sounds");
    // Runs after every group is loaded; it unloads some of the level groups just loaded and loads
    // them again.
    ReloadLevelData(resources);
}

void LoadMissingStartupGroups(ResourceManager& resources)
{
    std::vector<std::string> groups = StartupGroups();
    // The sounds group is added here because StartupGroups does not list it.
    groups.emplace_back("game_sounds");
    for (const std::string& group : groups)
        if (!resources.IsFileLoaded(group))
            TryLoadGroup(resources, group);
}

void ReloadLevelData(ResourceManager& resources)
{
    // Only three groups are unloaded first; the two tutorial groups are just loaded again.
    for (const char* group : {"freeplay_levels", "random_beats", "tutorial_levels"})
        resources.UnloadFile(group);
    for (const char* group :
         {"beginner_tutorial", "advanced_tutorial", "tutorial_levels", "random_beats", "freeplay_levels"})
        resources.Load(group);
}
