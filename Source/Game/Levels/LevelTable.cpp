/*
 * Keeps the index under one mutex. The private static helpers take no lock and rely on the public
 * method that calls them holding it. Each level is filed in three places: byLoad, byStage and
 * byCity. Remove takes it out of all three and clears its pointer back to the table, and Clear
 * (also run by the destructor) clears every such pointer before emptying the maps.
 */
#include "Game/Levels/LevelTable.h"

#include "Game/Levels/GameLevelData.h"

LevelTable::~LevelTable()
{
    Clear();
}

int LevelTable::NextIndex(const Slots& slots)
{
    // The count + 1; after a level left the table that slot may be taken, so never below the
    // highest + 1.
    const int next = static_cast<int>(slots.size()) + 1;
    // Example: slots 1, 2 and 3 give 4. After 2 leaves, slots 1 and 3 give count + 1 = 3, but 3 is
    // taken, so the highest + 1, which is 4, is returned.
    if (slots.empty() || slots.rbegin()->first < next)
        return next;
    return slots.rbegin()->first + 1;
}

void LevelTable::Insert(GameLevelData& level)
{
    std::lock_guard<std::mutex> lock(mutex);
    Slots& stage = byStage[level.stageNumber];
    // The variant index and the city position are chosen separately, so a level's position in its
    // city need not equal its variant index in its stage.
    level.variantIndex = NextIndex(stage);
    stage[level.variantIndex] = &level;
    level.table = this;
    byLoad.insert(&level);
    level.ordinal = static_cast<int>(byLoad.size());
    Slots& city = byCity[level.cityNumber];
    city[NextIndex(city)] = &level;
}

void LevelTable::Erase(std::map<int, Slots>& table, const GameLevelData& level)
{
    for (auto group = table.begin(); group != table.end(); ++group)
    {
        for (auto slot = group->second.begin(); slot != group->second.end(); ++slot)
        {
            if (slot->second == &level)
            {
                // Returning right after the erase keeps the now-invalid iterators from being used
                // again. An emptied group is dropped, so lookups and GetStageSize never see an
                // empty stage or city.
                group->second.erase(slot);
                if (group->second.empty())
                    table.erase(group);
                return;
            }
        }
    }
}

void LevelTable::Remove(GameLevelData& level)
{
    std::lock_guard<std::mutex> lock(mutex);
    Erase(byStage, level);
    Erase(byCity, level);
    // By identity: the level may be half destroyed.
    std::erase_if(byLoad, [&level](const GameLevelData* filed) { return filed == &level; });
    if (level.table == this)
        level.table = nullptr;
}

void LevelTable::Clear()
{
    std::lock_guard<std::mutex> lock(mutex);
    // Every level is filed by stage; none may call back into a table that is gone.
    for (auto& [stage, slots] : byStage)
    {
        for (auto& [index, level] : slots)
        {
            if (level->table == this)
                level->table = nullptr;
        }
    }
    byLoad.clear();
    byStage.clear();
    byCity.clear();
}

GameLevelData* LevelTable::FindIn(const std::map<int, Slots>& table, int key, int index)
{
    auto group = table.find(key);
    if (group == table.end())
        return nullptr;
    auto slot = group->second.find(index);
    return slot == group->second.end() ? nullptr : slot->second;
}

std::vector<GameLevelData*> LevelTable::ListOf(const std::map<int, Slots>& table, int key)
{
    std::vector<GameLevelData*> levels;
    auto group = table.find(key);
    if (group != table.end())
    {
        for (const auto& [index, level] : group->second)
            levels.push_back(level);
    }
    return levels;
}

GameLevelData* LevelTable::FindByName(const Name& name) const
{
    std::lock_guard<std::mutex> lock(mutex);
    // A linear search in load order, so when two filed levels share a name the one loaded earlier
    // is found.
    for (GameLevelData* level : byLoad)
        if (level->name == name)
            return level;
    return nullptr;
}

GameLevelData* LevelTable::GetFirstLoaded() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return byLoad.empty() ? nullptr : *byLoad.begin();
}

GameLevelData* LevelTable::Find(int stage, int variant) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return FindIn(byStage, stage, variant);
}

GameLevelData* LevelTable::FindInCity(int city, int position) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return FindIn(byCity, city, position);
}

GameLevelData* LevelTable::GetLastOfStage(int stage) const
{
    std::lock_guard<std::mutex> lock(mutex);
    auto group = byStage.find(stage);
    if (group == byStage.end() || group->second.empty())
        return nullptr;
    // The inner map is ordered by variant index, so its last entry holds the highest.
    return group->second.rbegin()->second;
}

std::vector<GameLevelData*> LevelTable::GetStage(int stage) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return ListOf(byStage, stage);
}

std::vector<GameLevelData*> LevelTable::GetCity(int city) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return ListOf(byCity, city);
}

int LevelTable::GetStageSize(int stage) const
{
    std::lock_guard<std::mutex> lock(mutex);
    auto group = byStage.find(stage);
    return group == byStage.end() ? 0 : static_cast<int>(group->second.size());
}
