// The simulated play against a play of the same level on the real music clock: the stage-1 levels
// of the built data, their songs on the offline sound device, clicked on every step by the
// autoplayer (rainbow beats on the first floor) and by the simulated naive player. The two must
// end alike, to the point.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../DistDataSupport.h"
#include "Audio/MixerSoundManager.h"
#include "Base/Clock.h"
#include "Framework/ObjectDatabase.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Music/MusicManager.h"
#include "Game/Play/LevelAssembly.h"
#include "Game/Play/LevelAutoplayer.h"
#include "Game/Play/LevelChoice.h"
#include "Game/Play/LevelRun.h"
#include "Game/Simulation/SimulatedPlayers.h"
#include "Support/CaseNames.h"

namespace
{
// The parameter is the name of a stage-1 level in the built data.
class SimulatedPlayAgreesTest : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        const std::string dist = FindDist();
        if (dist.empty())
        {
            GTEST_SKIP() << "no built data (set ZEMBRALA_DIST_DIR)";
        }
        const auto userDir = std::filesystem::temp_directory_path() / "zembrala-simulated-play-test";
        std::filesystem::create_directories(userDir);
        // The resources are made with the mixer before the offline output starts, and the music
        // manager is made from the mixer and then given the resources.
        data = std::make_unique<DistResources>(dist, userDir.string(), sounds);
        sounds.StartSound(MixerSoundManager::Output::Offline);
        music = std::make_unique<MusicManager>(sounds);
        music->Initialise(data->GetResources());
        data->GetResources().Load("game_sounds");
        LoadLevelLists(data->GetResources());
    }

    void TearDown() override
    {
        // SetUp may have skipped before building anything; otherwise music goes first because it
        // was made from the mixer, and the mixer shuts down before the resources go.
        if (data)
        {
            music.reset();
            sounds.ShutdownSound();
            data.reset();
        }
    }

    // The level on the music clock, as the game mode builds it: the constants loaded and queues
    // as long as the constants allow.
    LevelResult PlayOnTheMusicClock(const LevelRun::Parts& parts, const GlobalConstants& constants)
    {
        ObjectDatabase database;
        GameLevel::Setup setup;
        setup.definition = parts.definition;
        setup.beatLine = parts.beatLine;
        setup.database = &database;
        setup.constants = constants;
        DanceFloorLayout layout;
        // The queue lengths follow the loaded constants; the node positions are all zero.
        layout.waitNodes.assign(static_cast<std::size_t>(constants.maxLooseSymbols), {0.0f, 0.0f});
        layout.setNodes.assign(static_cast<std::size_t>(constants.maxSymbolSets), {0.0f, 0.0f});
        // The same layout serves all four floors.
        setup.layouts = {layout, layout, layout, layout};
        LevelAssembly assembly(music.get());
        GameLevel& level = assembly.Build(setup);
        // The autoplayer hovers a floor and then clicks it at a fixed screen point, passing on the
        // moment it aims at.
        LevelAutoplayer player(
            assembly.GetClock(), *parts.beatLine, 0, [&level](int floor) { level.SetHoveredFloor(floor); },
            [&level](int floor, std::optional<double> at) {
                level.Click(floor, {400.0f, 281.0f}, at);
            });
        // The autoplayer is told which floors the level has, as a null floor means a closed one.
        player.SetOpenFloors([&level](int floor) { return level.GetFloor(floor) != nullptr; });
        assembly.StartMusic(parts.song, data->GetResources());
        assembly.Start();
        // The cap on updates bounds the loop if the level never ends.
        for (int update = 0; update < 100000 && !level.IsEnded(); ++update)
        {
            // Each update renders the offline sound first, so the music manager, the autoplayer,
            // the database and the level all see the advanced clock in that order.
            sounds.RenderOfflineUpdate();
            music->Update(LevelRun::kUpdateSeconds);
            player.Update();
            database.Update(LevelRun::kUpdateSeconds);
            level.Update(LevelRun::kUpdateSeconds);
        }
        const LevelResult result = level.GetResult();
        assembly.Stop();
        return result;
    }

    SteppedClock ticks;
    MixerSoundManager sounds{ticks};
    std::unique_ptr<DistResources> data;
    std::unique_ptr<MusicManager> music;
};

TEST_P(SimulatedPlayAgreesTest, EndsAsThePlayOnTheMusicClock)
{
    const LevelRun::Parts parts = LevelRun::Find(data->GetResources(), Name(GetParam()));
    const GlobalConstants constants = GlobalConstants::Read(data->GetResources());
    const LevelResult real = PlayOnTheMusicClock(parts, constants);
    // The comparison is only meaningful for a play that reached the end won.
    ASSERT_TRUE(real.won);
    const SimulatedResult simulated = SimulatePlay(
        {*parts.definition, *parts.beatLine, music->GetLastStep() + 1, constants}, SimulatedPlayers::NaivePerfect());
    EXPECT_EQ(simulated.result.won, real.won);
    EXPECT_EQ(simulated.result.score, real.score);
    EXPECT_EQ(simulated.result.perfect, real.perfect);
    EXPECT_EQ(simulated.result.missed, real.missed);
}

INSTANTIATE_TEST_SUITE_P(StageOne, SimulatedPlayAgreesTest,
                         ::testing::Values("ny_midnight_taxi_1", "ny_neon_avenue_1", "ny_rooftop_fever_1"),
                         [](const auto& info) { return CaseName(info.index, info.param); });
} // namespace
