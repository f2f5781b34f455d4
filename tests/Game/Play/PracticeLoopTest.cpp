#include "Game/Play/PracticeLoop.h"

#include <gtest/gtest.h>

#include "Framework/ObjectDatabase.h"
#include "Game/Play/LevelAssembly.h"
#include "Game/Play/LoopedBeatLine.h"
#include "SongTestSupport.h"

namespace
{
// A practice over the real music clock and a short song of four bars (16 steps, a beat on steps 1
// to 14) whose crowd leaves at once: nobody clicks.
class PracticeLoopTest : public SongTest
{
protected:
    struct Loop
    {
        int update;
        int number;
        size_t offsets;
        int missed;
    };

    GameLevel& Build(const PracticePlan& plan)
    {
        GameLevel::Setup setup;
        setup.definition = &definition;
        looped = std::make_unique<LoopedBeatLine>(line);
        setup.beatLine = looped.get();
        setup.database = &database;
        setup.noFail = true;
        assembly = std::make_unique<LevelAssembly>(music.get());
        GameLevel& level = assembly->Build(setup);
        assembly->StartMusic(song.get(), resources, &plan);
        assembly->Start();
        loop = std::make_unique<PracticeLoop>(*music, level, *looped, plan);
        loop->loopEnded.connect(
            [this](int number, const std::vector<double>& offsets, int missed) {
                loops.push_back({updates, number, offsets.size(), missed});
            });
        loop->finished.connect([this] { ++finishes; });
        loop->Start();
        return level;
    }
    // The loop, the level and its line go before the clock they listen to.
    void TearDown() override
    {
        loop.reset();
        assembly.reset();
        looped.reset();
        SongTest::TearDown();
    }

    void Run(GameLevel& level, int count)
    {
        for (int i = 0; i < count; ++i, ++updates)
        {
            sounds.RenderOfflineUpdate();
            music->Update(0.02f);
            database.Update(0.02f);
            level.Update(0.02f);
        }
    }

    ObjectDatabase database;
    std::unique_ptr<LoopedBeatLine> looped;
    std::unique_ptr<LevelAssembly> assembly;
    std::unique_ptr<PracticeLoop> loop;
    std::vector<Loop> loops;
    int finishes = 0;
    int updates = 0;
};

TEST_F(PracticeLoopTest, LoopsItsBarsCountingOnlyTheirBeatsAndFinishesAfterItsLoops)
{
    PracticePlan plan;
    plan.firstBar = 2;
    plan.lastBar = 3;
    plan.loops = 3;
    GameLevel& level = Build(plan);
    EXPECT_EQ(loop->GetRange().leadIn, 0);
    EXPECT_EQ(loop->GetRange().first, 4);
    EXPECT_EQ(loop->GetRange().end, 12);
    // The song is 400 updates long: three loops of bars 2 and 3 from the lead-in take less.
    for (int i = 0; i < 1200 && finishes == 0; ++i)
        Run(level, 1);
    ASSERT_EQ(loops.size(), 3u);
    EXPECT_EQ(finishes, 1);
    for (size_t i = 0; i < loops.size(); ++i)
    {
        EXPECT_EQ(loops[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(loops[i].offsets, 0u);
        // The eight beats of bars 2 and 3, not the lead-in's.
        EXPECT_EQ(loops[i].missed, 8) << "loop " << i + 1;
    }
    // Each loop plays the lead-in and the two bars again: 12 steps of 24 updates.
    EXPECT_NEAR(loops[2].update - loops[1].update, 12 * 24, 3);
    EXPECT_NEAR(loops[1].update - loops[0].update, 12 * 24, 3);
    // Nobody played and the crowd left, yet a practice is not lost.
    EXPECT_LE(level.GetScore().GetHealth(), 0.0f);
    EXPECT_FALSE(level.IsEnded());
}

// At half the pace each loop takes twice as long, and the song still jumps back to its lead-in.
TEST_F(PracticeLoopTest, AtHalfThePaceALoopTakesTwiceAsLong)
{
    PracticePlan plan;
    plan.speedPercent = 50;
    plan.firstBar = 3;
    plan.lastBar = 3;
    plan.loops = 2;
    GameLevel& level = Build(plan);
    EXPECT_EQ(loop->GetRange().leadIn, 4);
    for (int i = 0; i < 2000 && finishes == 0; ++i)
        Run(level, 1);
    ASSERT_EQ(loops.size(), 2u);
    // The lead-in bar and the bar: 8 steps of 48 updates.
    EXPECT_NEAR(loops[1].update - loops[0].update, 8 * 48, 3);
    EXPECT_EQ(loops[1].missed, 4);
    EXPECT_DOUBLE_EQ(music->GetTempoFactor(), 0.5);
}

// Without its plan's loops a practice goes round until the player leaves: well past the song's
// length it has neither finished nor reached the song's end.
TEST_F(PracticeLoopTest, WithoutALoopCountItGoesRoundUntilThePlayerLeaves)
{
    PracticePlan plan;
    plan.firstBar = 4;
    GameLevel& level = Build(plan);
    Run(level, 2000);
    EXPECT_EQ(finishes, 0);
    EXPECT_GE(loops.size(), 5u);
    EXPECT_TRUE(music->IsMusicActive());
    EXPECT_FALSE(level.IsEnded());
}
} // namespace
