#pragma once
// Free play: the songs' tapes slide in, the player picks one and a difficulty on the boombox,
// and "Play" starts the song's free-play level at that difficulty, alone on the screen stack.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Base/Geometry.h"
#include "Framework/MessageRouter.h"
#include "Game/Play/GameServices.h"
#include "Game/Selection/CassetteButton.h"
#include "Scene/SceneApplicationMode.h"

class FreeLevelData;

class ChooseFreeLevelMode : public MessageRouter<ChooseFreeLevelMode, SceneApplicationMode>
{
public:
    static constexpr float kPanelShift = 325.0f;
    static constexpr int kDifficulties = 3;

    ChooseFreeLevelMode(const GameServices& services, bool edit);
    ~ChooseFreeLevelMode() override;

    void Enter() override;

    // Remembers the song when it has a free-play level, and enables "Play" and "Practice".
    void SelectSong(const std::string& song);
    // 0 easy, 1 medium, 2 hard: the boombox slides to that panel.
    void SetDifficulty(int difficulty);
    // Starts the selected song, or with practice opens its practice set-up; nothing without a
    // selection.
    void PlaySelected(bool practice = false);

    const std::optional<std::string>& GetSelectedSong() const { return selected; }
    int GetDifficulty() const { return difficulty; }
    const CassetteButtonGroup* GetTapes() const { return tapes.get(); }

private:
    void SetUpBoomBox(SceneNode* layout);
    void SetUpTapes(SceneNode* layout);
    void OnMenu(const ObjectMessage& message);
    void OnPlay(const ObjectMessage& message);
    void OnPractice(const ObjectMessage& message);
    void OnEasy(const ObjectMessage& message);
    void OnMedium(const ObjectMessage& message);
    void OnHard(const ObjectMessage& message);

    GameServices services;
    bool edit;
    std::optional<std::string> selected;
    int difficulty = 0;
    SceneNode* boomBox = nullptr;
    Vector2f boomBoxHome;
    SceneNode* playButton = nullptr;
    SceneNode* practiceButton = nullptr;
    std::map<std::string, const FreeLevelData*> levelOfSong;
    std::unique_ptr<CassetteButtonGroup> tapes;
};
