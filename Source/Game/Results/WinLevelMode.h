#pragma once
// The results of a won level over its game mode: the final score and grade, the previous best,
// the biggest combo, whether the win entered the high-score table, and (for a story level) the
// level's goals. A story win announces "LevelWon" so the trophies mark their tasks, and leads
// back to the stage's level selection; a free-play win leads back to free play.
#include <set>
#include <vector>

#include "Framework/MessageRouter.h"
#include "Game/Results/PlayedLevel.h"
#include "Game/Scene/SceneApplicationMode.h"

class WinResultsMode : public MessageRouter<WinResultsMode, SceneApplicationMode>
{
public:
    explicit WinResultsMode(PlayedLevel played);

    void Enter() override;

    const PlayedLevel& GetPlayed() const { return played; }
    // Where "Continue" leads.
    virtual void Continue() = 0;
    // Leaves for the main menu, the game mode below included.
    void LeaveToMainMenu();

protected:
    virtual const char* ResultsLayout() const = 0;
    // After the common reveal: the screen's own parts.
    virtual void ShowOwnParts(SceneNode* layout) = 0;

    PlayedLevel played;

private:
    // The play's hit-error graph (how early or late its clicks were), when it has clicks.
    void AddHitErrorGraph();
    void OnContinue(const ObjectMessage& message);
    void OnMainMenu(const ObjectMessage& message);
    bool leaving = false;
};

class Trophy;

class WinLevelMode : public WinResultsMode
{
public:
    static constexpr const char* kLayout = "Linear_win_w_goalLayout";

    explicit WinLevelMode(PlayedLevel played) : WinResultsMode(std::move(played)) {}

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

class WinFreeLevelMode : public WinResultsMode
{
public:
    static constexpr const char* kLayout = "freeplay_win_normalLayout";

    explicit WinFreeLevelMode(PlayedLevel played) : WinResultsMode(std::move(played)) {}

    // Back to free play, alone on the screen stack, so rounds never pile up.
    void Continue() override;

protected:
    const char* ResultsLayout() const override { return kLayout; }
    void ShowOwnParts(SceneNode* layout) override;
};
