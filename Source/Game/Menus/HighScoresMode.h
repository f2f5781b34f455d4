#pragma once
// The high-score screen: the city tour's table ("Normal", each player once, with the average
// grade) or a free-play table by difficulty, ten rows each.
#include "Framework/MessageRouter.h"
#include "Game/Play/GameServices.h"
#include "Scene/SceneApplicationMode.h"

#include <array>
#include <memory>
#include <string>

class HighScoreTable;
struct Replay;

class HighScoresMode : public MessageRouter<HighScoresMode, SceneApplicationMode>
{
public:
    static constexpr int kRows = 10;
    static constexpr const char* kNormalTable = "Normal";

    // The tables are read from userDataDirectory. Nothing depends on the table name and rank
    // (the menu passes "" and -1).
    HighScoresMode(const GameServices& services, std::string userDataDirectory, std::string tableName = {},
                   int rank = -1);
    ~HighScoresMode() override;

    void Enter() override;

    bool IsFreePlayShown() const { return freePlayShown; }
    const std::string& GetShownTable() const { return shownTable; }
    SceneNode* GetLayoutNode() const { return layoutNode; }
    SceneNode* GetNormalNode() const { return normalNode; }
    SceneNode* GetFreePlayNode() const { return freePlayNode; }

private:
    GameServices services;
    void ShowNormalView(const ObjectMessage& message);
    void ShowFreePlayView(const ObjectMessage& message);
    void ShowEasy(const ObjectMessage& message);
    void ShowMedium(const ObjectMessage& message);
    void ShowHard(const ObjectMessage& message);
    void OnMenu(const ObjectMessage& message);
    // WATCH on a free-play row: its player's kept best play of that song, when it is this row's.
    void OnWatch(const ObjectMessage& message);
    std::shared_ptr<const Replay> FindRowPlay(const HighScoreTable& table, int row, int difficulty) const;

    // Checks the radio button and sends its click, as a player's click would.
    void Choose(SceneNode* under, const char* button);
    void ShowTable(const std::string& name);
    void FillNormal(const HighScoreTable& table);
    void FillFreePlay(const HighScoreTable& table);
    void ClearRow(int row);
    void SetRowText(const char* prefix, int row, const std::string& text);
    // The rows' view: the free-play layout while it is shown, else the normal one.
    SceneNode* RowsNode() const;

    std::string userDataDirectory;
    std::string tableName;
    int rank;
    SceneNode* layoutNode = nullptr;
    SceneNode* normalNode = nullptr;
    SceneNode* freePlayNode = nullptr;
    bool freePlayShown = false;
    std::string shownTable;
    // Per free-play row: the play WATCH shows, and its level and difficulty.
    struct RowPlay
    {
        std::shared_ptr<const Replay> play;
        std::string level;
        int difficulty = 0;
    };
    std::array<RowPlay, kRows> rowPlays;
    bool leaving = false;
};
