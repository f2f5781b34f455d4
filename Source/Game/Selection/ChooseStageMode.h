#pragma once
// The city map: four cities carry the seven stages, each stage a dancer to click. A stage the
// profile has not unlocked, or whose levels are missing, is shown locked: its dancer dark and deaf.
#include <vector>

#include "Framework/MessageRouter.h"
#include "Game/Play/GameServices.h"
#include "Scene/SceneApplicationMode.h"

#include <boost/signals2/connection.hpp>

class AnimatedSpriteNodeButton;

class ChooseStageMode : public MessageRouter<ChooseStageMode, SceneApplicationMode>
{
public:
    static constexpr int kCities = 4;

    ChooseStageMode(const GameServices& services, bool edit);
    ~ChooseStageMode() override;

    void Enter() override;
    void Exit() override;

    // The stage a city's dancer carries: dancer 1 of city 1 is stage 1, dancer 1 of city c > 1
    // is stage 2c − 2, and dancer 2 the stage after it.
    static int StageOf(int city, int dancer);
    // The city of a stage: stage / 2 + 1.
    static int CityOf(int stage) { return stage / 2 + 1; }

    struct StageView
    {
        int stage = 0;
        SceneNode* dancer = nullptr;
        SceneNode* light = nullptr;
        AnimatedSpriteNodeButton* button = nullptr; // owned by the mode's database
        bool enabled = false;
    };
    const std::vector<StageView>& GetStages() const { return stages; }

    void ChooseStage(int stage);

private:
    void OnMainMenu(const ObjectMessage& message);
    void AddCity(SceneNode* layout, int city, const char* nodeName);

    GameServices services;
    bool edit;
    std::vector<StageView> stages;
    int musicSlot = -1;
    std::vector<boost::signals2::scoped_connection> connections;
};
