#pragma once
// Free play: the songs' tapes slide in, the player picks one and a difficulty on the boombox,
// and "Play" starts the song's free-play level at that difficulty, alone on the screen stack.
// "My music" swaps the tapes for the shelf of the player's own modules: a module chosen there is
// charted (or its kept chart read) before "Play" starts it the same way.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Base/Geometry.h"
#include "Framework/MessageRouter.h"
#include "Game/Play/GameServices.h"
#include "Game/Selection/CassetteButton.h"
#include "Game/Selection/MyMusicShelf.h"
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

    // Shows the "My music" shelf, the folder listed afresh, or the tapes again.
    void ShowMyMusic(bool shown);
    // Shows the module of the music folder on the shelf, selected; it is charted on the next update.
    void OpenModule(const std::string& path);
    // Says on the shelf why a dropped file could not be taken.
    void ShowShelfNote(const std::string& text);
    void Update(float step) override;

    const std::optional<std::string>& GetSelectedSong() const { return selected; }
    int GetDifficulty() const { return difficulty; }
    const CassetteButtonGroup* GetTapes() const { return tapes.get(); }
    const MyMusicShelf* GetShelf() const { return shelf.get(); }
    bool IsShowingMyMusic() const { return showingMyMusic; }
    // The level of the module chosen on the shelf, once it is charted and loaded.
    const std::optional<std::string>& GetModuleLevel() const { return moduleLevel; }

private:
    void SetUpBoomBox(SceneNode* layout);
    void SetUpTapes(SceneNode* layout);
    void OnMenu(const ObjectMessage& message);
    void OnPlay(const ObjectMessage& message);
    void OnPractice(const ObjectMessage& message);
    void OnEasy(const ObjectMessage& message);
    void OnMedium(const ObjectMessage& message);
    void OnHard(const ObjectMessage& message);
    void OnMyMusic(const ObjectMessage& message);
    void OnSongs(const ObjectMessage& message);
    void OnMyPrevious(const ObjectMessage& message);
    void OnMyNext(const ObjectMessage& message);
    void SetUpShelf(SceneNode* layout);
    void ChooseModule(const ShelfEntry& entry);
    void ChartChosenModule();
    void EnablePlay(bool enabled);
    // The free-play level "Play" starts: the selected tape's or the charted module's.
    std::optional<std::string> SelectedLevel() const;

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
    SceneNode* tapeShelf = nullptr;
    SceneNode* myMusicButton = nullptr;
    SceneNode* songsButton = nullptr;
    std::unique_ptr<MyMusicShelf> shelf;
    bool showingMyMusic = false;
    std::optional<std::string> moduleLevel;
    // The module waiting to be charted, after the shelf had a frame to say so.
    std::optional<std::string> pendingModule;
    int pendingFrames = 0;
};
