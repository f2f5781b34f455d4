#pragma once
// One level on the level selection's podiums: its song's cassette and title, its goals, its best
// grade and score once completed, and the animations that reveal a new completion and a new
// unlock. The podium's nodes belong to the screen's scene; the podium only drives them.
#include <functional>
#include <string>

#include "Game/Trophies/TrophyCaption.h"

class GameLevelDataBase;
class ObjectDatabase;
class ResourceManager;
class SceneNode;
class TrophyManager;
struct LevelRecord;

class ChooseLevelPodium
{
public:
    static constexpr int kGoals = 5;

    // podium: the "podium_N" node; playButton: its play button's node (may be null). The goals'
    // task icons live in the screen's database and tell their tasks through the caption; without
    // a trophy manager the goals are shown without icons.
    ChooseLevelPodium(ResourceManager& resources, const GameLevelDataBase& level, SceneNode* podium,
                      SceneNode* playButton, bool firstLevelOfGame, ObjectDatabase* screen = nullptr,
                      TrophyManager* trophies = nullptr, TrophyCaption caption = TrophyCaption(nullptr, ""));

    // The cassette, the title, the goals and the record at once, the play button enabled.
    void ShowUnlocked(const LevelRecord& record);
    // The closed cassette alone, as before the unlock reveals the song: no title, goals or record,
    // and the play button (and so the cassette) disabled.
    void ShowLocked();
    // The completed group pops up with its grade and a sparkle; then `then` runs (may be empty).
    void PlayCompletion(const LevelRecord& record, std::function<void()> then);
    // The closed cassette fades out while the song's cassette, its title and the goals come in;
    // `markSeen` runs first, and the podium ends highlighted.
    void PlayUnlock(const LevelRecord& record, std::function<void()> markSeen);
    // Fades the "selected" highlight in or out, over 0.2 s for a full change.
    void SetHighlighted(bool highlighted);

    const GameLevelDataBase& GetLevel() const { return level; }
    SceneNode* GetNode() const { return podium; }
    SceneNode* GetPlayButton() const { return playButton; }
    // The song's cassette child, clickable like the play button; null when missing.
    SceneNode* GetSongCassette() const;
    bool IsFirstLevelOfGame() const { return firstLevelOfGame; }

private:
    void ShowRecord(const LevelRecord& record);
    void ShowGoals();

    ResourceManager& resources;
    const GameLevelDataBase& level;
    SceneNode* podium;
    SceneNode* playButton;
    bool firstLevelOfGame;
    ObjectDatabase* screen;
    TrophyManager* trophies;
    TrophyCaption caption;
    bool iconsMade = false;
};
