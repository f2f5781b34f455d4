#include "Game/Play/LevelAssembly.h"

#include <gtest/gtest.h>

#include "Framework/ObjectDatabase.h"
#include "Game/Music/MusicManager.h"
#include "Game/Play/IBeatClock.h"
#include "SongTestSupport.h"

namespace
{
// A level put together over the real music clock and a short song, as the game mode and the
// headless run do, and over a hand clock, as the benchmarks do.
class LevelAssemblyTest : public SongTest
{
protected:
    GameLevel::Setup MakeSetup(int playKind = GameLevel::Story)
    {
        GameLevel::Setup setup;
        setup.definition = &definition;
        setup.beatLine = &line;
        setup.playKind = playKind;
        setup.database = &database;
        return setup;
    }

    // One update as the headless run does it: the sound, the clock, then the level.
    void Run(GameLevel& level, int updates)
    {
        for (int i = 0; i < updates; ++i)
        {
            sounds.RenderOfflineUpdate();
            music->Update(0.02f);
            database.Update(0.02f);
            level.Update(0.02f);
        }
    }

    ObjectDatabase database;
};

TEST_F(LevelAssemblyTest, OnAHandClockTheLevelRunsWithoutMusic)
{
    FixedBeatClock clock;
    GameLevel::Setup setup = MakeSetup();
    setup.clock = &clock;
    LevelAssembly assembly(nullptr);
    GameLevel& level = assembly.Build(setup);
    EXPECT_EQ(&assembly.GetClock(), &clock);
    EXPECT_EQ(level.GetContext().clock, &clock);
    EXPECT_EQ(assembly.GetLevel(), &level);
    // Without the music's queries the level never ends by itself.
    EXPECT_FALSE(level.isMusicActive);
    assembly.Start();
    level.Update(0.02f);
    EXPECT_FALSE(level.IsEnded());
}

TEST_F(LevelAssemblyTest, TheLevelHearsTheMusicsStepsUntilItEnds)
{
    LevelAssembly assembly(music.get());
    GameLevel& level = assembly.Build(MakeSetup());
    EXPECT_EQ(music->GetWindow(), definition.clickWindowMS);
    assembly.StartMusic(song.get(), resources);
    assembly.Start();
    EXPECT_TRUE(music->IsMusicActive());
    Run(level, 100);
    // Nobody clicks: the steps that passed were missed.
    EXPECT_GT(level.GetResult().missed, 0);
    for (int i = 0; i < 2000 && !level.IsEnded(); ++i)
        Run(level, 1);
    EXPECT_TRUE(level.IsEnded());
}

TEST_F(LevelAssemblyTest, TheLevelIsTheClocksListenerFromBuildUntilStop)
{
    LevelAssembly assembly(music.get());
    EXPECT_EQ(music->GetListener(), nullptr);
    GameLevel& level = assembly.Build(MakeSetup());
    EXPECT_EQ(music->GetListener(), &level);
    assembly.StartMusic(song.get(), resources);
    assembly.Start();
    Run(level, 10);
    assembly.Stop();
    EXPECT_EQ(music->GetListener(), nullptr);
    EXPECT_EQ(assembly.GetLevel(), &level) << "the level stays for its result";
}

TEST_F(LevelAssemblyTest, ANewLevelTakesTheClockAndTheOldOneLeavesItAlone)
{
    auto first = std::make_unique<LevelAssembly>(music.get());
    first->Build(MakeSetup());
    LevelAssembly second(music.get());
    GameLevel& level = second.Build(MakeSetup());
    EXPECT_EQ(music->GetListener(), &level);
    // The old level ending (stopped, then gone) does not take the clock from the new one.
    first->Stop();
    first.reset();
    EXPECT_EQ(music->GetListener(), &level);
    second.StartMusic(song.get(), resources);
    second.Start();
    Run(level, 100);
    EXPECT_GT(level.GetResult().missed, 0) << "the new level hears the steps";
}

TEST_F(LevelAssemblyTest, AnAssemblyGoneLeavesTheClockWithoutAListener)
{
    {
        LevelAssembly assembly(music.get());
        assembly.Build(MakeSetup());
        ASSERT_NE(music->GetListener(), nullptr);
    }
    EXPECT_EQ(music->GetListener(), nullptr);
}

TEST_F(LevelAssemblyTest, TheMusicPausesAndResumesWithTheLevel)
{
    LevelAssembly assembly(music.get());
    GameLevel& level = assembly.Build(MakeSetup());
    assembly.StartMusic(song.get(), resources);
    assembly.Start();
    Run(level, 10);
    level.SetPaused(true);
    EXPECT_TRUE(music->IsPaused());
    level.SetPaused(false);
    EXPECT_FALSE(music->IsPaused());
}

TEST_F(LevelAssemblyTest, ATutorialSongLoopsAndItsEndNeverWinsTheLevel)
{
    LevelAssembly assembly(music.get());
    GameLevel& level = assembly.Build(MakeSetup(GameLevel::Tutorial));
    assembly.StartMusic(song.get(), resources);
    assembly.Start();
    // Well past the song's 400 updates; nobody plays, so the crowd may leave, but the song's
    // end never wins it.
    Run(level, 600);
    EXPECT_TRUE(music->IsMusicActive());
    EXPECT_FALSE(level.GetResult().won);
}

TEST_F(LevelAssemblyTest, ALevelWhoseSongStoppedIsWonAndStaysForItsResult)
{
    LevelAssembly assembly(music.get());
    GameLevel& level = assembly.Build(MakeSetup());
    assembly.StartMusic(song.get(), resources);
    assembly.Start();
    Run(level, 10);
    ASSERT_FALSE(level.IsEnded());
    assembly.Stop();
    EXPECT_FALSE(music->IsMusicActive());
    level.Update(0.02f);
    EXPECT_TRUE(level.IsEnded());
    EXPECT_TRUE(assembly.GetLevel()->GetResult().won);
}
} // namespace
