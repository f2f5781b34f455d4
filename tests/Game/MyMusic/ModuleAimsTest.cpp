// A player's module is charted to be as hard as story stages 1, 4 and 7 (ModuleLevels::kSkillAims).
// When the story's songs or beat lines change, the stages move: this holds the aims to what the
// same simulated players measure on the built stages.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "../DistDataSupport.h"
#include "Audio/MixerSoundManager.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/GameLevelData.h"
#include "Game/Levels/GlobalConstants.h"
#include "Game/Levels/LevelTable.h"
#include "Game/MyMusic/ModuleLevels.h"
#include "Game/Simulation/NeededSkill.h"
#include "Platform/Audio/ModuleNotes.h"
#include "Platform/TempTree.h"

namespace
{
// How far an aim may lie from its stage's mean: well inside the charting's own tolerance.
constexpr double kAimDrift = 0.02;

int SongSteps(const std::string& dist, const Name& song)
{
    std::ifstream file(dist + "/data/music/" + song.GetString() + ".xm", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const ModuleNotes notes = ModuleNotes::Read(bytes.data(), bytes.size());
    int rows = 0;
    for (int length : notes.orderLengths)
        rows += length;
    return rows / 4;
}
} // namespace

TEST(ModuleAimsTest, EachDifficultyAimsAtItsStoryStageAsTheStagesMeasure)
{
    const std::string dist = FindDist();
    if (dist.empty())
        GTEST_SKIP() << "no built data (set ZEMBRALA_DIST_DIR)";
    TempTree user;
    DistResources data(dist, user.Root(), MixerSoundManager::Instance());
    ResourceManager& resources = data.GetResources();
    resources.Load("global_constants");
    const GlobalConstants constants = GlobalConstants::Read(resources);
    const int stages[] = {1, 4, 7};
    for (size_t difficulty = 0; difficulty < 3; ++difficulty)
    {
        const int stage = stages[difficulty];
        resources.Load("levels_" + std::to_string(stage));
        double sum = 0.0;
        int count = 0;
        for (GameLevelData* level : data.GetLevels().GetStage(stage))
        {
            resources.Load(level->beatline.GetString());
            const BeatLine* line = resources.GetObject<BeatLine>(level->beatline);
            ASSERT_NE(line, nullptr) << level->beatline.GetString();
            sum += NeededSkill(*level, *line, SongSteps(dist, level->song), constants);
            ++count;
        }
        ASSERT_GT(count, 0) << "stage " << stage << " has no levels";
        EXPECT_NEAR(ModuleLevels::kSkillAims[difficulty], sum / count, kAimDrift)
            << "stage " << stage << " measures " << sum / count << ": move the aim with it";
    }
}
