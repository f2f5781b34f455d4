/*
 * Loads the level lists group by group, collecting each failure instead of stopping. It looks a
 * name up among story, tutorial and free-play definitions in that order, so a story level hides a
 * tutorial or song of the same name. When nothing matches, it throws with the gathered load
 * problems appended, one per line.
 */
#include "Game/Play/LevelChoice.h"

#include <exception>

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Framework/ResourceManager.h"
#include "Game/Levels/FreeLevelData.h"
#include "Game/Levels/GameLevelData.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Levels/TutorialLevelData.h"
#include "Game/Play/GameLevel.h"

namespace
{
// Stages 1 to 7, loaded as the groups levels_1 to levels_7.
constexpr int kStageFiles = 7;
} // namespace

LoadProblems LoadLevelLists(ResourceManager& resources)
{
    LoadProblems problems;
    const auto load = [&](const std::string& group)
    {
        std::string failure;
        // Each failing group adds its one message, and loading goes on with the next group.
        if (!TryLoadGroup(resources, group, &failure))
            problems.push_back(failure);
    };
    for (int stage = 1; stage <= kStageFiles; ++stage)
        load("levels_" + std::to_string(stage));
    // Randomizers before the beat lines that use them, tutorials before their levels.
    for (const char* group :
         {"beginner_tutorial", "advanced_tutorial", "tutorial_levels", "random_beats", "freeplay_levels"})
        load(group);
    return problems;
}

std::string WithLoadProblems(const std::string& message, const LoadProblems& problems)
{
    std::string text = message;
    for (const std::string& problem : problems)
        text += "\n" + problem;
    return text;
}

LevelChoice ChooseLevel(const ResourceManager& resources, const std::string& name, int difficulty,
                        const LoadProblems& problems)
{
    LevelChoice choice;
    choice.name = Name(name);
    if (GameLevelData* story = resources.GetObject<GameLevelData>(choice.name))
    {
        choice.definition = story;
        choice.playKind = GameLevel::Story;
        // The level selection passes its stage: the board's title names it.
        choice.selector = story->stageNumber > 0 ? story->stageNumber : 1;
        choice.stage = story->stageNumber;
        return choice;
    }
    if (TutorialLevelData* tutorial = resources.GetObject<TutorialLevelData>(choice.name))
    {
        choice.definition = tutorial;
        choice.playKind = GameLevel::Tutorial;
        choice.selector = 1;
        return choice;
    }
    if (FreeLevelData* song = resources.GetObject<FreeLevelData>(choice.name))
    {
        // A difficulty the song has no record for gives null, and the search then falls through to
        // the same error as an unknown name.
        choice.definition = song->GetRecord(difficulty);
        choice.playKind = GameLevel::FreePlay;
        choice.selector = difficulty;
        if (choice.definition != nullptr)
            return choice;
    }
    // Reached only when no story, tutorial or usable free-play record matched.
    THROW_ENGINE_ERROR(WithLoadProblems("There is no level named '" + name + "'.", problems));
}
