#pragma once
// What progress needs to know of the story levels: a level's song and the level after it, and
// the levels of each stage by variant index (from 1).
#include <optional>
#include <string>

struct StoryLevelFacts
{
    std::string song;
    std::string nextLevel; // empty for the last of the chain
    int stage = 0;
    int variant = 0;
};

class ILevelDirectory
{
public:
    virtual ~ILevelDirectory() = default;
    // None when no story level of that name is loaded.
    virtual std::optional<StoryLevelFacts> Find(const std::string& level) const = 0;
    virtual int StageSize(int stage) const = 0;
    // The level's name, or "" when the stage has no such variant.
    virtual std::string LevelAt(int stage, int variant) const = 0;
};
