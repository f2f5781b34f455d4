#pragma once
// The one index of the loaded story levels: by name, in load order, by stage (stage number ->
// variant index -> level) and by city (city number -> position -> level). Variant indexes and
// positions count from 1 in load order. The levels are owned by the resource manager; a level
// leaves the table when it is destroyed, and a table that goes first lets go of its levels.
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "Game/Levels/LoadOrdered.h"

class GameLevelData;
class Name;

class LevelTable
{
public:
    LevelTable() = default;
    ~LevelTable();
    LevelTable(const LevelTable&) = delete;
    LevelTable& operator=(const LevelTable&) = delete;

    // Files the level under its stageNumber and cityNumber and sets its variantIndex and its
    // ordinal (the number of levels filed, itself included).
    void Insert(GameLevelData& level);
    void Remove(GameLevelData& level);
    void Clear();

    // The filed level of that name, or null.
    GameLevelData* FindByName(const Name& name) const;
    // The level filed first of those still filed, or null.
    GameLevelData* GetFirstLoaded() const;
    GameLevelData* Find(int stage, int variant) const;
    GameLevelData* FindInCity(int city, int position) const;
    // The level with the highest variant index of the stage, or null.
    GameLevelData* GetLastOfStage(int stage) const;
    // In variant-index order.
    std::vector<GameLevelData*> GetStage(int stage) const;
    // In position order.
    std::vector<GameLevelData*> GetCity(int city) const;
    int GetStageSize(int stage) const;

private:
    using Slots = std::map<int, GameLevelData*>;
    static int NextIndex(const Slots& slots);
    static void Erase(std::map<int, Slots>& table, const GameLevelData& level);
    static GameLevelData* FindIn(const std::map<int, Slots>& table, int key, int index);
    static std::vector<GameLevelData*> ListOf(const std::map<int, Slots>& table, int key);

    // The loading thread fills it while screens may read it.
    mutable std::mutex mutex;
    std::set<GameLevelData*, LoadOrderLess> byLoad;
    std::map<int, Slots> byStage;
    std::map<int, Slots> byCity;
};
