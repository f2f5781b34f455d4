#pragma once
// Small fixtures for the progress tests: a user data directory of its own, a level table made by
// hand, a clock that says what the test wants, and reading files back.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Game/Progress/ILevelDirectory.h"
#include "Platform/TempTree.h"

// Levels named "<stage>-<variant>" with song "song<stage>-<variant>"; nextLevel only where set.
class FakeLevels : public ILevelDirectory
{
public:
    // sizes[i] levels in stage i + 1.
    explicit FakeLevels(const std::vector<int>& sizes)
    {
        for (size_t stage = 0; stage < sizes.size(); ++stage)
            for (int variant = 1; variant <= sizes[stage]; ++variant)
                facts[NameOf(static_cast<int>(stage) + 1, variant)] = StoryLevelFacts{
                    "song" + NameOf(static_cast<int>(stage) + 1, variant), "", static_cast<int>(stage) + 1, variant};
    }
    static std::string NameOf(int stage, int variant) { return std::to_string(stage) + "-" + std::to_string(variant); }
    void SetNext(const std::string& level, const std::string& next) { facts.at(level).nextLevel = next; }

    std::optional<StoryLevelFacts> Find(const std::string& level) const override
    {
        const auto found = facts.find(level);
        return found == facts.end() ? std::nullopt : std::optional<StoryLevelFacts>(found->second);
    }
    int StageSize(int stage) const override
    {
        int size = 0;
        for (const auto& [name, level] : facts)
            size += level.stage == stage ? 1 : 0;
        return size;
    }
    std::string LevelAt(int stage, int variant) const override
    {
        const std::string name = NameOf(stage, variant);
        return facts.count(name) != 0 ? name : std::string();
    }

private:
    std::map<std::string, StoryLevelFacts> facts;
};

inline std::vector<std::string> FolderEntries(const std::string& directory)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}
