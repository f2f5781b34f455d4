#pragma once
// The intro over a story level's game mode before it starts: the level's goals, the player's
// best grade and score, a tip, the song's cassette, the player's character, all under the city's
// two colours. "Play" starts the level; "back" returns to the level selection; "practice" opens
// the practice set-up over it.
#include <array>

#include "Base/Geometry.h"
#include "Framework/MessageRouter.h"
#include "Game/Play/GameServices.h"
#include "Scene/SceneApplicationMode.h"

class GameMode;

class LevelIntroMode : public MessageRouter<LevelIntroMode, SceneApplicationMode>
{
public:
    static constexpr const char* kLayout = "LevelIntroLayout";
    static constexpr const char* kLayoutFile = "level_intro";

    // The game mode stays below the intro while it is shown; the intro uses its services.
    explicit LevelIntroMode(GameMode& game);

    void Enter() override;

    // The two colours the overlay cycles between, by the city of the current stage (stage / 2);
    // white for a stage outside the four cities.
    static std::array<ColorF, 2> CityColors(int currentStage);

    const std::string& GetTip() const { return tip; }

private:
    void ShowGoals(SceneNode* layout);
    void ShowRecord(SceneNode* layout);
    void CycleOverlay(SceneNode* layout);
    void OnPlay(const ObjectMessage& message);
    void OnBack(const ObjectMessage& message);
    void OnPractice(const ObjectMessage& message);

    GameMode& game;
    GameServices services;
    std::string tip;
    bool done = false;
};
