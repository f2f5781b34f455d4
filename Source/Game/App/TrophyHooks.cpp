/*
 * Connects trophy work to a game mode's signals and sends the level-won message for a won story
 * level.
 */
#include "Game/App/TrophyHooks.h"

#include "Framework/GenericMessage.h"
#include "Game/Play/GameLevel.h"
#include "Game/Play/GameMode.h"
#include "Game/Trophies/BoardGoals.h"
#include "Game/Trophies/TrophyKeeper.h"
#include "Game/Trophies/TrophyManager.h"
#include "Game/Trophies/TrophyMessages.h"

void HangTrophiesOn(GameMode& mode)
{
    // The lambdas keep a pointer to the mode and read its services and choice when each signal
    // fires, not when they are connected.
    GameMode* target = &mode;
    mode.goalShown.connect(
        [target](SceneNode* goal, Name task)
        {
            const GameServices& services = target->GetServices();
            MakeGoalIcon(*target, target->GetBoard(), goal, task, target->GetChoice().name, services.trophies.Get(),
                         &services.resources);
        });
    mode.storyLevelStarted.connect(
        [target](GameLevel& level)
        { WatchTrophyTasks(*target, level, target->GetChoice().name, target->GetServices().trophies.Get()); });
}

void AnnounceLevelWon(GameMode& mode, const LevelChoice& choice, const LevelResult& result)
{
    GameLevel* level = mode.GetLevel();
    // A lost play, a level that is not a story level or a mode without a level sends nothing.
    if (!result.won || choice.playKind != GameLevel::Story || level == nullptr)
        return;
    GenericMessage(level, TrophyMessages::LevelWon()).Send();
}
