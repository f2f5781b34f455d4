#pragma once
// The results of a won level over its game mode, common to story and free play: the final score
// and grade, the previous best, the biggest combo, whether the win entered the high-score table
// and the graph of the play's timing. The two kinds of win add their own parts and exits.
#include <set>
#include <vector>

#include "Framework/MessageRouter.h"
#include "Game/Play/GameServices.h"
#include "Game/Results/PlayedLevel.h"
#include "Scene/SceneApplicationMode.h"

class WinResultsMode : public MessageRouter<WinResultsMode, SceneApplicationMode>
{
public:
    WinResultsMode(const GameServices& services, PlayedLevel played);

    void Enter() override;

    const PlayedLevel& GetPlayed() const { return played; }
    // Where "Continue" leads.
    virtual void Continue() = 0;
    // Leaves for the main menu, the game mode below included.
    void LeaveToMainMenu();

protected:
    GameServices services;
    virtual const char* ResultsLayout() const = 0;
    // After the common reveal: the screen's own parts.
    virtual void ShowOwnParts(SceneNode* layout) = 0;

    PlayedLevel played;

private:
    // The play's hit-error graph (how early or late its clicks were), when it has clicks.
    void AddHitErrorGraph();
    void OnContinue(const ObjectMessage& message);
    void OnMainMenu(const ObjectMessage& message);
    void OnWatch(const ObjectMessage& message);
    bool leaving = false;
};
