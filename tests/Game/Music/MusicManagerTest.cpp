#include "Game/Music/MusicManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Audio/MixerSoundManager.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/XmBuilder.h"
#include "Support/LogCapture.h"

using testing_audio::XmBuilder;

namespace
{
// Stands in for the game level: remembers what the clock told it, and when.
struct RecordingLevel : IMusicListener
{
    int update = 0;
    std::vector<std::pair<int, bool>> steps;   // (update, on beat)
    std::vector<std::pair<int, int>> closings; // (update, step passed)

    void OnStepArrived(bool onBeat) override { steps.emplace_back(update, onBeat); }
    void OnWindowClosed(int step) override { closings.emplace_back(update, step); }
};
} // namespace

class MusicManagerTest : public ::testing::Test
{
protected:
    SteppedClock ticks;
    MixerSoundManager sounds{ticks};
    std::vector<std::unique_ptr<MixerSound>> songs;
    RecordingLevel level;
    std::unique_ptr<MusicManager> clock;
    // Updates at which a window opened and closed.
    std::vector<int> opened;
    std::vector<int> closed;

    void SetUp() override
    {
        sounds.StartSound(MixerSoundManager::Output::Offline);
        clock = std::make_unique<MusicManager>(sounds);
        clock->SetListener(&level);
        clock->SetWindows(300);
    }
    void TearDown() override
    {
        clock.reset(); // its syncs go before the songs
        songs.clear();
    }

    MixerSound* Song(const std::string& bytes, int extraTrackOffset = -1)
    {
        auto audio = std::make_unique<LoadedAudio>();
        audio->isModule = true;
        audio->handle = sounds.GetMixer().AddMusic(ModulePlayer::Load(bytes.data(), bytes.size(), 48000, nullptr));
        EXPECT_NE(audio->handle, 0u);
        auto song = std::make_unique<MixerSound>(sounds, MixerSound::Music, 100.0f, extraTrackOffset);
        song->AddVariant(std::move(audio));
        songs.push_back(std::move(song));
        return songs.back().get();
    }

    void PrepareAndStart(MixerSound* song, int rowsPerBeat = 4, int beatOffset = 0, bool loop = false)
    {
        MusicLevel definition;
        definition.rowsPerBeat = rowsPerBeat;
        definition.beatOffset = beatOffset;
        clock->Prepare(definition, song, loop);
        clock->Start();
    }

    // One fixed update of the game: the audio of 20 ms is heard, then the clock runs.
    void RunUpdates(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            sounds.RenderOfflineUpdate();
            const bool wasOpen = clock->IsWindowOpen();
            clock->Update(0.02f);
            if (!wasOpen && clock->IsWindowOpen())
                opened.push_back(level.update);
            if (wasOpen && !clock->IsWindowOpen())
                closed.push_back(level.update);
            ++level.update;
        }
    }
};

TEST_F(MusicManagerTest, AStepLastsRowsPerBeatOverTempoTimesPointFourTimesSpeedSeconds)
{
    struct Case
    {
        int tempo, speed, rowsPerBeat;
        float msPerBeat;
    };
    for (const Case& c :
         {Case{125, 6, 4, 480.0f}, Case{150, 3, 4, 200.0f}, Case{100, 6, 2, 300.0f}, Case{120, 4, 8, 666.6667f}})
    {
        LogCapture log;
        MusicManager fresh(sounds);
        MusicLevel definition;
        definition.rowsPerBeat = c.rowsPerBeat;
        fresh.Prepare(definition, Song(XmBuilder::Song({16}, {0}, c.tempo, c.speed)), false);
        EXPECT_FLOAT_EQ(fresh.GetMsPerBeat(), 1000.0f); // nothing read yet
        fresh.Start();
        EXPECT_NEAR(fresh.GetMsPerBeat(), c.msPerBeat, 0.01f) << c.tempo;
        EXPECT_EQ(fresh.GetBpm(), c.tempo);
        EXPECT_EQ(log.Count("Setting BPM: " + std::to_string(c.tempo) + "\n"), 1);
        EXPECT_EQ(log.Count("Setting MSPB: 1000\n"), 1); // the value held before the new tempo
        fresh.Stop();
    }
}

TEST_F(MusicManagerTest, TheStepOffsetCountsTheBeatOffsetInStepsOfFourRows)
{
    struct Case
    {
        int beatOffset, levelRows, lineRows, rowsPerBeat, stepOffset;
    };
    for (const Case& c : {Case{2, 2, -1, 2, 4}, Case{2, 4, -1, 4, 2}, Case{3, 4, -1, 4, 3}, Case{3, 8, -1, 8, 1},
                          Case{2, 4, 2, 2, 4}, Case{0, 4, 1, 1, 0}})
    {
        MusicLevel definition;
        definition.beatOffset = c.beatOffset;
        definition.rowsPerBeat = c.levelRows;
        definition.beatLineRowsPerBeat = c.lineRows;
        clock->Prepare(definition, Song(XmBuilder::Song({16, 8}, {0, 1, 0})), false);
        EXPECT_EQ(clock->GetRowsPerBeat(), c.rowsPerBeat);
        EXPECT_EQ(clock->GetStepOffset(), c.stepOffset);
        EXPECT_EQ(clock->GetOrderLengths(), (std::vector<int>{16, 8, 16}));
        EXPECT_EQ(clock->GetLastStep(), 40 / c.rowsPerBeat - c.stepOffset);
    }
}

TEST_F(MusicManagerTest, StepsArriveOnRowsThatAreMultiplesOfRowsPerBeat)
{
    PrepareAndStart(Song(XmBuilder::Song({16}, {0})), 4);
    RunUpdates(24 * 4); // 4 steps of 480 ms
    ASSERT_EQ(level.steps.size(), 4u);
    for (size_t step = 0; step < 4; ++step)
    {
        EXPECT_EQ(level.steps[step].first, static_cast<int>(step) * 24);
        EXPECT_TRUE(level.steps[step].second);
    }
    EXPECT_EQ(clock->GetNextStep(), 4);
    EXPECT_EQ(clock->GetAbsoluteRow(), 15); // rows between steps were heard, but made no step
}

TEST_F(MusicManagerTest, WithTwoRowsAStepTheBeatFlagFollowsRowsOfFour)
{
    PrepareAndStart(Song(XmBuilder::Song({16}, {0})), 2);
    RunUpdates(24 * 2);
    ASSERT_EQ(level.steps.size(), 4u);
    EXPECT_TRUE(level.steps[0].second);
    EXPECT_FALSE(level.steps[1].second);
    EXPECT_TRUE(level.steps[2].second);
    EXPECT_FALSE(level.steps[3].second);
    EXPECT_EQ(level.steps[1].first, 12);
}

TEST_F(MusicManagerTest, RowsOfALaterOrderCountAfterTheRowsOfTheEarlierOnes)
{
    PrepareAndStart(Song(XmBuilder::Song({6, 8}, {0, 1})), 4);
    // Order 0 has 6 rows: absolute rows 0 and 4 are steps, then 8 and 12 lie in order 1 at rows 2 and 6.
    RunUpdates(6 * 14);
    ASSERT_EQ(level.steps.size(), 4u);
    EXPECT_EQ(level.steps[2].first, 6 * 8);
    EXPECT_EQ(level.steps[3].first, 6 * 12);
    EXPECT_EQ(clock->GetNextStep(), 4);
}

TEST_F(MusicManagerTest, AWindowOpensHalfAWindowBeforeTheEstimatedStepAndClosesAsLongAfterTheActualOne)
{
    // 480 ms a step, window 300: open 150 ms before, close 150 ms after (to the next update).
    PrepareAndStart(Song(XmBuilder::Song({16}, {0})), 4);
    RunUpdates(24 * 3);
    ASSERT_GE(opened.size(), 2u);
    ASSERT_GE(closed.size(), 2u);
    EXPECT_EQ(opened[0], 17);     // 340 ms: 140 ms before the step at 480 ms
    EXPECT_EQ(closed[0], 24 + 8); // 160 ms after it
    EXPECT_EQ(opened[1], 24 + 17);
    EXPECT_EQ(closed[1], 48 + 8);
    ASSERT_GE(level.closings.size(), 2u);
    // The first window judged step 1; the call passes the step after it.
    EXPECT_EQ(level.closings[0], std::make_pair(32, 2));
    EXPECT_EQ(level.closings[1], std::make_pair(56, 3));
}

TEST_F(MusicManagerTest, AShortStepShrinksTheWindowToHalfAStepEachSide)
{
    // 187.5 ms a step (tempo 160, speed 3): min(150, 93.75) either side. Steps are heard in
    // updates 0, 9, 18 and 28 (every 9000 frames).
    PrepareAndStart(Song(XmBuilder::Song({32}, {0}, 160, 3)), 4);
    EXPECT_NEAR(clock->GetMsPerBeat(), 187.5f, 0.01f);
    RunUpdates(35);
    ASSERT_EQ(level.steps.size(), 4u);
    EXPECT_EQ(level.steps[1].first, 9);
    EXPECT_EQ(level.steps[3].first, 28);
    EXPECT_EQ(opened, (std::vector<int>{5, 15, 24, 34}));
    // Each closes 93.75 ms (to the next update) after its step; the next opens an update later.
    EXPECT_EQ(closed, (std::vector<int>{14, 23, 33}));
}

TEST_F(MusicManagerTest, TheWindowFollowsTheLevelsClickWindow)
{
    clock->SetWindows(101);
    EXPECT_EQ(clock->GetWindow(), 101);
    EXPECT_EQ(clock->GetOpenHalfWindow(), 50);
    EXPECT_EQ(clock->GetCloseHalfWindow(), 50);
    PrepareAndStart(Song(XmBuilder::Song({16}, {0})), 4);
    RunUpdates(24 * 2);
    ASSERT_GE(opened.size(), 1u);
    ASSERT_GE(closed.size(), 1u);
    EXPECT_EQ(opened[0], 22);     // 440 ms: 40 ms before the step
    EXPECT_EQ(closed[0], 24 + 3); // 60 ms after
}

TEST_F(MusicManagerTest, WhilePausedElapsedDoesNotGrowAndNoWindowMoves)
{
    PrepareAndStart(Song(XmBuilder::Song({16}, {0})), 4);
    RunUpdates(10);
    const float elapsed = clock->GetElapsed();
    clock->Pause();
    EXPECT_TRUE(clock->IsPaused());
    EXPECT_EQ(sounds.GetMixer().ChannelIsActive(clock->GetMusicHandle()), ChannelState::Paused);
    RunUpdates(100);
    EXPECT_FLOAT_EQ(clock->GetElapsed(), elapsed);
    EXPECT_EQ(level.steps.size(), 1u);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(closed.empty());

    clock->Pause(); // already paused: the sound is not paused twice
    EXPECT_EQ(sounds.GetSlot(clock->GetSlot()).pauseCount, 1);
    clock->Resume();
    EXPECT_FALSE(clock->IsPaused());
    RunUpdates(15);
    // The second step comes 480 ms of music after the first: 10 updates before the pause, 14 after.
    ASSERT_EQ(level.steps.size(), 2u);
    EXPECT_EQ(level.steps[1].first, 10 + 100 + 14);
}

TEST_F(MusicManagerTest, ALoopingSongKeepsCountingStepsAfterItRestarts)
{
    PrepareAndStart(Song(XmBuilder::Song({8}, {0})), 4, 0, true);
    RunUpdates(24 * 2); // steps 1 and 2
    EXPECT_EQ(clock->GetNextStep(), 2);
    RunUpdates(1); // the song ends and starts again
    EXPECT_EQ(clock->GetBeatBase(), 2);
    EXPECT_EQ(clock->GetNextStep(), 3);
    RunUpdates(24);
    EXPECT_EQ(clock->GetNextStep(), 4);
    EXPECT_TRUE(clock->IsMusicActive());
}

TEST_F(MusicManagerTest, ASongPlayedOnceEndsAndStopsMakingSteps)
{
    MixerSound* song = Song(XmBuilder::Song({8}, {0}));
    PrepareAndStart(song, 4);
    EXPECT_NEAR(clock->GetSongLengthSeconds(), 0.96, 1e-6);
    RunUpdates(24 * 3);
    EXPECT_EQ(level.steps.size(), 2u);
    EXPECT_FALSE(clock->IsMusicActive());
}

TEST_F(MusicManagerTest, TheTempoEffectSetsTheTempoOfTheNextStep)
{
    XmBuilder builder;
    builder.channels = 2;
    const int tone = builder.AddToneInstrument();
    const int pattern = builder.AddPattern(16);
    builder.FillNotes(pattern, tone);
    builder.Cell(pattern, 2, 1).effect = 0x0e;
    builder.Cell(pattern, 2, 1).param = 0x8c; // the sync effect, value 12
    builder.orders = {0};
    PrepareAndStart(Song(builder.Build()), 4);
    RunUpdates(24 + 1); // the effect (row 2) and the next step (row 4) are heard
    EXPECT_EQ(clock->GetBpm(), 12);
    // 4 / (12 × 0.4) × 6 × 1000
    EXPECT_NEAR(clock->GetMsPerBeat(), 5000.0f, 0.01f);
}

TEST_F(MusicManagerTest, PositionAtTheLastBeatIsWhereTheMusicWasWhenTheStepArrived)
{
    PrepareAndStart(Song(XmBuilder::Song({16}, {0})), 4);
    RunUpdates(24 * 2 + 3);
    // The third step (row 8, at 960 ms) is taken in the update that heard 960 … 980 ms.
    EXPECT_NEAR(clock->GetPositionAtLastBeat(), 980.0f, 0.5f);
    EXPECT_NEAR(clock->GetPositionSeconds(), 1.02, 0.021);
}

TEST_F(MusicManagerTest, TheTimeSinceTheStepAsHeardAtAMomentFollowsTheSongNotTheUpdates)
{
    double inputNow = 100.0;
    clock->SetInputClock([&inputNow] { return inputNow; });
    PrepareAndStart(Song(XmBuilder::Song({16}, {0})), 4);
    RunUpdates(30);
    ASSERT_EQ(level.steps.size(), 2u); // the second step's row began at 480 ms
    const double heardMs = clock->GetPositionSeconds() * 1000.0;
    // The update took the step up to 20 ms after it was heard; the song knows when it was.
    EXPECT_NEAR(clock->GetElapsedAt(inputNow), heardMs - 480.0, 0.5);
    EXPECT_GE(clock->GetElapsedAt(inputNow), clock->GetElapsed());
    struct Case
    {
        double secondsFromNow;
        double expectedMs;
    };
    const double msPerStep = clock->GetMsPerBeat();
    for (const Case& c : {Case{0.010, heardMs - 480.0 + 10.0}, Case{-0.050, heardMs - 480.0 - 50.0},
                          // Held within two steps: a song that jumps is not followed far.
                          Case{5.0, 2.0 * msPerStep}, Case{-5.0, 0.0}})
        EXPECT_NEAR(clock->GetElapsedAt(inputNow + c.secondsFromNow), c.expectedMs, 0.5) << c.secondsFromNow;
    // Paused, the song stands still: the time is the update's.
    clock->Pause();
    EXPECT_FLOAT_EQ(clock->GetElapsedAt(inputNow + 0.5), clock->GetElapsed());
}

TEST_F(MusicManagerTest, WithoutMusicTheTimeSinceTheStepIsTheUpdates)
{
    LogCapture log;
    MusicLevel definition;
    clock->Prepare(definition, nullptr, false);
    clock->Start();
    RunUpdates(10);
    EXPECT_FLOAT_EQ(clock->GetElapsedAt(12345.0), clock->GetElapsed());
}

TEST_F(MusicManagerTest, AStepTakesThePositionSpeedAndTimeItsRowEventCarried)
{
    PrepareAndStart(Song(XmBuilder::Song({16, 16}, {0, 1})), 4);
    // Nothing has been heard yet, so all the step can learn comes from the event.
    MusicRowEvent row;
    row.order = 1;
    row.row = 8;
    row.tempo = 125;
    row.speed = 3;
    row.heardSeconds = 2.5;
    clock->RowArrived(row);
    clock->Update(0.02f);
    EXPECT_EQ(clock->GetAbsoluteRow(), 24);
    EXPECT_EQ(clock->GetNextStep(), 24 / 4 + 1);
    EXPECT_NEAR(clock->GetMsPerBeat(), 240.0f, 0.01f); // 4 / (125 × 0.4) × 3 × 1000
    EXPECT_FLOAT_EQ(clock->GetPositionAtLastBeat(), 2500.0f);
    ASSERT_EQ(level.steps.size(), 1u);
    EXPECT_TRUE(level.steps[0].second);
}

TEST_F(MusicManagerTest, TheCrowdSetsAnExtraTrackOfTheSongBeingPlayed)
{
    PrepareAndStart(Song(XmBuilder::Song({16}, {0}, 125, 6, 8), 2), 4);
    const uint32_t handle = clock->GetMusicHandle();
    clock->SetChannelVolume(3, 100);
    EXPECT_EQ(sounds.GetMixer().MusicGetChannelVolume(handle, 3), 100);
    EXPECT_EQ(sounds.GetMixer().MusicGetChannelVolume(handle, 4), 0);
    clock->SetChannelVolume(3, 0);
    EXPECT_EQ(sounds.GetMixer().MusicGetChannelVolume(handle, 3), 0);

    clock->Prepare(MusicLevel{}, nullptr, false);
    clock->SetChannelVolume(3, 100); // no song: nothing to set
    EXPECT_EQ(sounds.GetMixer().MusicGetChannelVolume(handle, 3), 0);
}

TEST_F(MusicManagerTest, StepForwardMovesOneStepAcrossOrdersAndPauses)
{
    PrepareAndStart(Song(XmBuilder::Song({8, 6}, {0, 1})), 4);
    RunUpdates(1);
    struct Expected
    {
        int order, row, nextStep;
    };
    // (0,0) → (0,4) → (1,0) → (1,4) → (1,5): the last row of the song stops it.
    for (const Expected& e : {Expected{0, 4, 2}, Expected{1, 0, 3}, Expected{1, 4, 4}, Expected{1, 5, 4}})
    {
        clock->StepForward();
        MusicPosition position;
        ASSERT_TRUE(sounds.GetMixer().MusicGetOrderPosition(clock->GetMusicHandle(), position));
        EXPECT_EQ(position.order, e.order);
        EXPECT_EQ(position.row, e.row);
        EXPECT_EQ(clock->GetNextStep(), e.nextStep) << e.order << ":" << e.row;
        EXPECT_TRUE(clock->IsPaused());
        EXPECT_FLOAT_EQ(clock->GetElapsed(), 0.0f);
    }
    EXPECT_EQ(level.steps.size(), 5u); // the first step, and one forced by each move
}

TEST_F(MusicManagerTest, StepBackMovesOneStepButNotBeforeTheSong)
{
    PrepareAndStart(Song(XmBuilder::Song({8, 6}, {0, 1})), 4);
    clock->StepBack(); // before any step: it only pauses
    EXPECT_TRUE(clock->IsPaused());
    EXPECT_EQ(clock->GetNextStep(), 0);
    clock->Resume();
    RunUpdates(1);
    clock->StepForward();
    clock->StepForward(); // (1,0)
    clock->StepBack();    // (0,4)
    MusicPosition position;
    sounds.GetMixer().MusicGetOrderPosition(clock->GetMusicHandle(), position);
    EXPECT_EQ(position.order, 0);
    EXPECT_EQ(position.row, 4);
    EXPECT_EQ(clock->GetNextStep(), 2);
    clock->StepBack(); // (0,0)
    sounds.GetMixer().MusicGetOrderPosition(clock->GetMusicHandle(), position);
    EXPECT_EQ(position.row, 0);
    EXPECT_EQ(clock->GetNextStep(), 1);
    const size_t steps = level.steps.size();
    clock->StepBack(); // would lie before the song
    sounds.GetMixer().MusicGetOrderPosition(clock->GetMusicHandle(), position);
    EXPECT_EQ(position.row, 0);
    EXPECT_EQ(level.steps.size(), steps);
    EXPECT_TRUE(clock->IsPaused());
}

TEST_F(MusicManagerTest, StopRemovesTheSyncsAndStopsTheMusic)
{
    PrepareAndStart(Song(XmBuilder::Song({16}, {0})), 4);
    RunUpdates(5);
    clock->Pause();
    clock->Stop();
    EXPECT_EQ(clock->GetAbsoluteRow(), -1);
    EXPECT_FALSE(clock->IsPaused());
    EXPECT_FALSE(clock->IsMusicActive());
    // Even when the module plays again, the clock hears nothing.
    sounds.GetMixer().ChannelPlay(clock->GetMusicHandle(), true);
    RunUpdates(30);
    EXPECT_EQ(level.steps.size(), 1u);
    EXPECT_EQ(clock->GetAbsoluteRow(), -1);
}

TEST_F(MusicManagerTest, WithoutMusicWindowsStillOpenAndCloseOnASecondButNoStepArrives)
{
    LogCapture log;
    MusicLevel definition;
    clock->Prepare(definition, nullptr, false);
    clock->Start();
    clock->StepForward();
    clock->StepBack();
    EXPECT_FLOAT_EQ(clock->GetMsPerBeat(), 1000.0f);
    RunUpdates(50);
    EXPECT_TRUE(level.steps.empty());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], 42);    // 1000 − 860 ≤ 150
    EXPECT_TRUE(closed.empty()); // no step passes, so the window stays open
    EXPECT_EQ(log.Count("MixerSound file cannot be played.\n"), 1);
    clock->Resume(); // no music: nothing to resume
    EXPECT_FALSE(clock->IsPaused());
}

TEST_F(MusicManagerTest, TheExtraTracksStartMuted)
{
    PrepareAndStart(Song(XmBuilder::Song({16}, {0}, 125, 6, 8), 2), 4);
    const uint32_t handle = clock->GetMusicHandle();
    for (int channel = 0; channel < 8; ++channel)
        EXPECT_EQ(sounds.GetMixer().MusicGetChannelVolume(handle, channel), channel >= 2 && channel < 7 ? 0 : 100)
            << channel;
}

TEST_F(MusicManagerTest, AClearedListenerIsToldNothingWhileTheClockCountsOn)
{
    clock->SetListener(nullptr);
    EXPECT_EQ(clock->GetListener(), nullptr);
    PrepareAndStart(Song(XmBuilder::Song({16}, {0})), 4);
    RunUpdates(24 * 2);
    EXPECT_TRUE(level.steps.empty());
    EXPECT_TRUE(level.closings.empty());
    EXPECT_EQ(clock->GetNextStep(), 2);
}

TEST_F(MusicManagerTest, ANewClockHasNoListenerUntilOneIsGiven)
{
    // Nothing is found for it: a new clock tells nobody until it is given a listener.
    MusicManager fresh(sounds);
    EXPECT_EQ(fresh.GetListener(), nullptr);
    for (int i = 0; i < 150; ++i)
        fresh.Update(0.02f);
    RecordingLevel heard;
    fresh.SetListener(&heard);
    EXPECT_EQ(fresh.GetListener(), &heard);
    fresh.SetListener(nullptr);
    EXPECT_EQ(fresh.GetListener(), nullptr);
}

TEST_F(MusicManagerTest, AReplacedListenerHearsNoMore)
{
    PrepareAndStart(Song(XmBuilder::Song({16}, {0})), 4);
    RunUpdates(30);
    ASSERT_FALSE(level.steps.empty());
    RecordingLevel next;
    clock->SetListener(&next);
    EXPECT_EQ(clock->GetListener(), &next);
    const std::size_t stepsBefore = level.steps.size();
    const std::size_t closingsBefore = level.closings.size();
    RunUpdates(24 * 2);
    EXPECT_EQ(level.steps.size(), stepsBefore);
    EXPECT_EQ(level.closings.size(), closingsBefore);
    EXPECT_FALSE(next.steps.empty());
    EXPECT_FALSE(next.closings.empty());
}

TEST_F(MusicManagerTest, PreparingAgainRestartsTheSongInTheSameSlot)
{
    MixerSound* song = Song(XmBuilder::Song({16}, {0}));
    PrepareAndStart(song, 4);
    RunUpdates(30);
    const int slot = clock->GetSlot();
    PrepareAndStart(song, 4);
    EXPECT_EQ(clock->GetSlot(), slot);
    EXPECT_EQ(clock->GetNextStep(), 0);
    RunUpdates(1);
    EXPECT_EQ(clock->GetNextStep(), 1);
    EXPECT_EQ(level.steps.size(), 3u);
}

// In practice the song plays slower or faster: the estimate of a step follows the pace, and the
// steps come from the rows as heard at that pace.
TEST_F(MusicManagerTest, APracticePaceScalesTheStepAndTheNextSongPlaysAsWritten)
{
    struct Case
    {
        double factor;
        float msPerBeat;
        int updatesBetweenSteps;
    };
    // Tempo 125, speed 6, 4 rows a step: 480 ms as written, 24 updates of 20 ms. One song for all,
    // as a level's song is shared by its plays: the last plays as written again.
    MixerSound* song = Song(XmBuilder::Song({16}, {0}));
    for (const Case& c : {Case{0.5, 960.0f, 48}, Case{1.5, 320.0f, 16}, Case{1.0, 480.0f, 24}})
    {
        level.steps.clear();
        MusicLevel definition;
        definition.tempoFactor = c.factor;
        clock->Prepare(definition, song, false);
        clock->Start();
        EXPECT_NEAR(clock->GetMsPerBeat(), c.msPerBeat, 0.01f) << c.factor;
        EXPECT_DOUBLE_EQ(clock->GetTempoFactor(), c.factor);
        RunUpdates(c.updatesBetweenSteps * 2 + 2);
        ASSERT_GE(level.steps.size(), 3u) << c.factor;
        EXPECT_EQ(level.steps[1].first - level.steps[0].first, c.updatesBetweenSteps) << c.factor;
        EXPECT_EQ(level.steps[2].first - level.steps[1].first, c.updatesBetweenSteps) << c.factor;
        clock->Stop();
    }
}

TEST_F(MusicManagerTest, AJumpToAStepGoesOnPlayingFromItsRow)
{
    // Two orders of 8 rows, 4 rows a step: step 3 is order 1, row 4.
    PrepareAndStart(Song(XmBuilder::Song({8, 8}, {0, 1})), 4);
    RunUpdates(30);
    ASSERT_TRUE(clock->JumpToStep(3));
    RunUpdates(2);
    MusicPosition position;
    ASSERT_TRUE(sounds.GetMixer().MusicGetOrderPosition(clock->GetMusicHandle(), position));
    EXPECT_EQ(position.order, 1);
    EXPECT_EQ(position.row, 4);
    EXPECT_EQ(clock->GetNextStep(), 4);
    EXPECT_FALSE(clock->IsPaused()); // unlike the editor's steps, the song goes on
    // Back again: the steps count from there.
    ASSERT_TRUE(clock->JumpToStep(0));
    RunUpdates(2);
    EXPECT_EQ(clock->GetNextStep(), 1);
    for (int beyond : {4, 100, -1})
        EXPECT_FALSE(clock->JumpToStep(beyond)) << beyond;
}

namespace
{
// Two orders of 16 rows, a note on every row; order 0 breaks at row 5 to row 4 of order 1.
XmBuilder BrokenSong()
{
    XmBuilder song;
    song.channels = 2;
    const int tone = song.AddToneInstrument();
    for (int p = 0; p < 2; ++p)
        song.FillNotes(song.AddPattern(16), tone);
    song.Cell(0, 5, 1).effect = 0x0d;
    song.Cell(0, 5, 1).param = 0x04;
    song.orders = {0, 1};
    return song;
}
} // namespace

TEST_F(MusicManagerTest, HeardStepsCountOneAfterAnotherThroughBreaksAndLoops)
{
    // Order 1's rows 4-11 loop once more after the break.
    XmBuilder song = BrokenSong();
    song.Cell(1, 4, 1).effect = 0x0e;
    song.Cell(1, 4, 1).param = 0x60;
    song.Cell(1, 11, 1).effect = 0x0e;
    song.Cell(1, 11, 1).param = 0x61;
    song.orders = {0, 1};
    const std::string bytes = song.Build();

    for (bool heard : {false, true})
    {
        RecordingLevel fresh;
        clock->SetListener(&fresh);
        MusicLevel definition;
        definition.heardSteps = heard;
        clock->Prepare(definition, Song(bytes), false);
        clock->Start();
        std::vector<int> nextSteps;
        for (int update = 0; update < 6 * 40; ++update)
        {
            sounds.RenderOfflineUpdate();
            const size_t before = fresh.steps.size();
            clock->Update(0.02f);
            if (fresh.steps.size() != before)
                nextSteps.push_back(clock->GetNextStep());
        }
        // Rows heard: 0-5 of order 0, then 4-11 of order 1 twice, then 12-15. Steps begin on rows
        // 0 and 4 (order 0), then order-list rows 20, 24, (20, 24 again), 28.
        if (heard)
            EXPECT_EQ(nextSteps, (std::vector<int>{1, 2, 3, 4, 5})) << "each step once, one after another";
        else
            EXPECT_EQ(nextSteps, (std::vector<int>{1, 2, 6, 7, 6, 7, 8})) << "by place in the order list";
        // Without their rows, heard steps have no place to jump to.
        EXPECT_EQ(clock->JumpToStep(1), !heard);
        EXPECT_EQ(clock->SetLoop(1, 3), !heard);
        clock->Stop();
    }
    clock->SetListener(&level);
}

TEST_F(MusicManagerTest, HeardStepsWithTheirRowsCanBeJumpedToAndLooped)
{
    // Heard steps at order-list rows 0, 4, 20, 24, 28.
    const XmBuilder song = BrokenSong();
    MusicLevel definition;
    definition.heardSteps = true;
    definition.heardStepRows = {0, 4, 20, 24, 28};
    clock->Prepare(definition, Song(song.Build()), false);
    clock->Start();
    RunUpdates(3);

    // Step 3 is order 1, row 8; heard from there, it is the fourth step.
    ASSERT_TRUE(clock->JumpToStep(3));
    RunUpdates(2);
    MusicPosition position;
    ASSERT_TRUE(sounds.GetMixer().MusicGetOrderPosition(clock->GetMusicHandle(), position));
    EXPECT_EQ(position.order, 1);
    EXPECT_EQ(position.row, 8);
    EXPECT_EQ(clock->GetNextStep(), 4);
    EXPECT_FALSE(clock->JumpToStep(5)) << "past the last heard step";

    // A practice from the start: to step 2, then a loop over steps 2 and 3, which counts on across
    // its turns as a loop of placed steps does.
    clock->Prepare(definition, songs.back().get(), false);
    clock->Start();
    ASSERT_TRUE(clock->JumpToStep(2));
    ASSERT_TRUE(clock->SetLoop(2, 4));
    std::vector<int> nextSteps;
    for (int update = 0; update < 24 * 7; ++update)
    {
        const size_t before = level.steps.size();
        RunUpdates(1);
        if (level.steps.size() != before)
            nextSteps.push_back(clock->GetNextStep());
    }
    ASSERT_GE(nextSteps.size(), 6u);
    EXPECT_EQ(std::vector<int>(nextSteps.begin(), nextSteps.begin() + 6), (std::vector<int>{3, 4, 5, 6, 7, 8}));
}
