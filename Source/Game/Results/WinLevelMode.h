#pragma once
// The results of a won story level: the common parts and the level's goals. The win announces
// "LevelWon" so the trophies mark their tasks, celebrates each trophy it completed, and leads back
// to the stage's level selection.
#include <vector>

#include "Game/Results/WinResultsMode.h"

class Trophy;

class WinLevelMode : public WinResultsMode
{
public:
    static constexpr const char* kLayout = "Linear_win_w_goalLayout";

    WinLevelMode(const GameServices& services, PlayedLevel played) : WinResultsMode(services, std::move(played)) {}

    // Trophy celebrations come first, one per trophy completed by this win; then the stage's
    // level selection with the new completion shown, alone on the screen stack.
    void Continue() override;

    // The level's tasks this win met for the first time, and the trophies it completed that
    // have not been celebrated yet.
    const std::vector<Name>& GetNewTasks() const { return newTasks; }
    const std::vector<Trophy*>& GetTrophiesToCelebrate() const { return toCelebrate; }

protected:
    const char* ResultsLayout() const override { return kLayout; }
    void ShowOwnParts(SceneNode* layout) override;

private:
    std::vector<Name> newTasks;
    std::vector<Trophy*> toCelebrate; // not owned: the trophies are resources
};
