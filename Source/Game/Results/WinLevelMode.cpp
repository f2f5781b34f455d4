#include "Game/Results/WinLevelMode.h"

#include "Framework/Application.h"
#include "Framework/GenericMessage.h"
#include "Framework/Window.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Results/GoalTrophies.h"
#include "Game/Results/TipTextSize.h"
#include "Game/Screens/FadeInMode.h"
#include "Game/Selection/ChooseLevelMode.h"
#include "Game/Trophies/Trophy.h"
#include "Game/Trophies/TrophyInfoPanel.h"
#include "Game/Trophies/TrophyKeeper.h"
#include "Game/Trophies/TrophyManager.h"
#include "Game/Trophies/WinTrophyMode.h"
#include "Scene/FindNodeBelow.h"

void WinLevelMode::ShowOwnParts(SceneNode* layout)
{
    const GameLevelDataBase* definition = played.choice.definition;
    if (definition == nullptr)
        return;
    TrophyManager& manager = services.trophies.Get();
    const GoalTrophies goals = ShowGoalTrophies(*this, FindNodeBelow(layout, "goals"), *definition, manager,
                                                FindNodeBelow(layout, "text_tips"), "", &services.resources);
    FitTipText(layout, FindNodeBelow(layout, "panel"), services.resources);
    // What this win may change: the level's tasks not yet met here, the trophies not yet complete.
    const Name level = played.choice.name;
    std::vector<Name> openTasks;
    for (const Name& task : definition->trophies)
        if (!manager.IsCompleted(task, level))
            openTasks.push_back(task);
    std::vector<Trophy*> openTrophies;
    for (Trophy* trophy : goals.trophies)
        if (!trophy->IsComplete())
            openTrophies.push_back(trophy);
    // The trophy listeners hear the win here and mark their tasks; a watched play wins nothing.
    if (played.level != nullptr && !played.watched)
        GenericMessage(played.level, Name("LevelWon")).Send();
    for (const Name& task : openTasks)
        if (manager.IsCompleted(task, level))
            newTasks.push_back(task);
    for (Trophy* trophy : openTrophies)
        if (trophy->IsComplete())
            toCelebrate.push_back(trophy);
    for (TrophyInfoPanel* panel : goals.panels)
        panel->Update(true);
}

void WinLevelMode::Continue()
{
    // One celebration per trophy this win completed; each asks for the next when it closes.
    if (!toCelebrate.empty())
    {
        const Trophy* trophy = toCelebrate.back();
        toCelebrate.pop_back();
        if (services.window != nullptr)
        {
            services.window->QueueModeOperation(
                std::make_unique<WinTrophyMode>(services, *trophy, [this] { Continue(); }), ModeOperation::Push);
            return;
        }
    }
    // The stage the level was started from; the selection shows the new completion.
    FadeTo(std::make_unique<ChooseLevelMode>(services, played.choice.selector, false, true), ModeOperation::PopTo);
}
