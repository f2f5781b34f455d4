#include "Game/App/TrophyHooks.h"

#include "Framework/GenericMessage.h"
#include "Game/Play/GameLevel.h"
#include "Game/Play/GameMode.h"
#include "Game/Trophies/BoardGoals.h"
#include "Game/Trophies/TrophyManager.h"
#include "Game/Trophies/TrophyMessages.h"

void HangTrophiesOn(GameMode& mode)
{
    GameMode* target = &mode;
    mode.goalShown.connect(
        [target](SceneNode* goal, Name task) {
            MakeGoalIcon(*target, target->GetBoard(), goal, task, target->GetChoice().name, TrophyManager::Instance());
        });
    mode.storyLevelStarted.connect(
        [target](GameLevel& level)
        { WatchTrophyTasks(*target, level, target->GetChoice().name, TrophyManager::Instance()); });
}

void AnnounceLevelWon(GameMode& mode, const LevelChoice& choice, const LevelResult& result)
{
    GameLevel* level = mode.GetLevel();
    if (!result.won || choice.playKind != GameLevel::Story || level == nullptr)
        return;
    GenericMessage(level, TrophyMessages::LevelWon()).Send();
}
