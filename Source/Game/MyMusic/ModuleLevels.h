#pragma once
// The three free-play levels of a tracker module. Each difficulty keeps the rules of the shipped
// free-play songs at that difficulty; its beat line is charted from the notes and made denser or
// sparser, and the crowd's patience fitted when density alone cannot do it, until the simulated
// players find it as hard as the difficulty should be; its grades
// come from the proof. The levels are named after the module's content, so a renamed or moved
// file keeps its high scores.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Game/Charting/ModuleChart.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/GlobalConstants.h"

struct ModuleNotes;
class FreeLevelData;

struct ModuleLevel
{
    std::unique_ptr<GameLevelDataBase> definition;
    std::unique_ptr<BeatLine> line;
    double neededSkill = 0.0;
    double aim = 0.0;
};

struct ModuleLevels
{
    static constexpr const char* kNamePrefix = "my_";
    // The needed skill each difficulty aims at: what the story's stages 1, 4 and 7 need, measured
    // by the same players (the charting benchmark prints both); and how far it may miss.
    static constexpr std::array<double, 3> kSkillAims = {0.23, 0.38, 0.61};
    static constexpr double kSkillTolerance = 0.05;

    std::string name;
    std::string songName;
    ModuleChart chart;
    std::array<ModuleLevel, 3> levels;

    // "my_" and the content's sixteen hex digits.
    static std::string NameOf(uint64_t contentDigest);
    static bool IsModuleLevelName(const std::string& name);

    // The definitions and beat lines as one resource document, the song named by the tag
    // "modulesong"; the lines of the difficulties in leftOut are not in it.
    std::string FormatDocument(const std::array<bool, 3>& leftOut = {false, false, false}) const;
};

// rules: the free-play records whose rules each difficulty takes. Throws ModuleNotesError when the
// song cannot be charted, or no fair level can be made of it.
ModuleLevels MakeModuleLevels(uint64_t contentDigest, const ModuleNotes& song, const FreeLevelData& rules,
                              const GlobalConstants& constants);
