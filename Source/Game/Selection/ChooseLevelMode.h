#pragma once
// The levels of one stage on up to five podiums, over the stage's city: the player's progress,
// the reveal of a new completion and a new unlock, the highlight of the newest playable level,
// the way to the neighbouring stages, and the play buttons that start a level (or the beginner
// tutorial before the game's first level).
#include <map>
#include <memory>
#include <vector>

#include "Framework/MessageRouter.h"
#include "Game/Play/GameServices.h"
#include "Game/Selection/ChooseLevelPodium.h"
#include "Game/Selection/PodiumPlan.h"
#include "Scene/SceneApplicationMode.h"

#include <boost/signals2/connection.hpp>

class ChooseLevelMode : public MessageRouter<ChooseLevelMode, SceneApplicationMode>
{
public:
    static constexpr int kPodiums = 5;
    static constexpr int kFirstStage = 1;
    static constexpr int kLastStage = 7;

    ChooseLevelMode(const GameServices& services, int stage, bool edit, bool showNewCompletion);
    ~ChooseLevelMode() override;

    void Enter() override;
    void Exit() override;

    // The background layout of the city of a current stage: stage / 2 picks New York, Los
    // Angeles, Miami or London; "" for any other value.
    static const char* BackgroundLayout(int currentStage);

    int GetStage() const { return stage; }
    const std::vector<std::unique_ptr<ChooseLevelPodium>>& GetPodiums() const { return podiums; }
    const PodiumPlan& GetPlan() const { return plan; }
    // The level a play button starts, by the button's name; null for another name.
    const GameLevelDataBase* LevelOfButton(const Name& button) const;
    // Starts the level the way its play button does (the tutorial first where it applies); while
    // practice is on, opens the level's practice set-up instead.
    void PlayLevel(const GameLevelDataBase& level);
    // "Practice" turns it on and off: the podiums then open the practice set-up.
    void SetPracticing(bool on);
    bool IsPracticing() const { return practicing; }

private:
    void ShowBackground();
    void ShowStageTitles(SceneNode* layout);
    void BuildPodiums(SceneNode* layout, SceneNode* rollover);
    void OnBack(const ObjectMessage& message);
    void OnNextStage(const ObjectMessage& message);
    void OnPrevStage(const ObjectMessage& message);
    void OnAnyButton(const ObjectMessage& message);
    void OnPractice(const ObjectMessage& message);
    void GoToStage(int next);

    GameServices services;
    int stage;
    bool edit;
    bool showNewCompletion;
    bool practicing = false;
    SceneNode* practiceButton = nullptr; // not owned: a node of this mode
    SceneNode* rolloverText = nullptr;   // not owned
    std::vector<std::unique_ptr<ChooseLevelPodium>> podiums;
    std::map<Name, const GameLevelDataBase*> levelOfButton;
    PodiumPlan plan;
    int musicSlot = -1;
    std::vector<boost::signals2::scoped_connection> connections;
};
