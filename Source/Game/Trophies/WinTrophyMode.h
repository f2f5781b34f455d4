#pragma once
// The celebration of a trophy just completed: "SWEET!" pops with sparkles, the trophy itself
// scales in with a shower of dots, its text is shown, and fireworks go off until "Continue",
// which closes the screen and asks whoever opened it for the next trophy to celebrate.
#include <functional>

#include "Framework/MessageRouter.h"
#include "Game/Play/GameServices.h"
#include "Scene/SceneApplicationMode.h"

class ITrophy;

class WinTrophyMode : public MessageRouter<WinTrophyMode, SceneApplicationMode>
{
public:
    static constexpr const char* kFile = "level_win";
    static constexpr const char* kLayout = "trophy_winLayout";
    static constexpr float kTitlePopScale = 1.25f;
    static constexpr float kTitlePopSeconds = 0.5f;
    static constexpr float kTitleSettleSeconds = 0.1f;
    static constexpr float kTrophyScaleSeconds = 0.6f;

    // The trophy must outlive the mode. askForNext runs once the screen is closed by Continue.
    WinTrophyMode(const GameServices& services, const ITrophy& trophy, std::function<void()> askForNext);

    void Enter() override;

    // The child of "trophy" shown, or null when the layout has none named like the trophy.
    SceneNode* GetShownTrophy() const { return shownTrophy; }
    const ITrophy& GetTrophy() const { return trophy; }

private:
    GameServices services;
    void PopTitle(SceneNode* title);
    void ShowTrophy(SceneNode* trophies);
    void OnContinue(const ObjectMessage& message);

    const ITrophy& trophy;
    std::function<void()> askForNext;
    SceneNode* shownTrophy = nullptr; // not owned: a node of this mode
    bool continued = false;
};
