/*
 * Checks how ClickJudge turns a press into a verdict. Timing sets the verdict first: under 30 ms
 * from the step is Perfect, under 125 ms is Good, and later is Bad. A press on the wrong floor is
 * Horrible, and so is a press outside any window or on a step with no beat. Each beat window takes
 * one press, and WindowClosed rearms it. The tests also pin the order of the feedback events and
 * level messages each verdict sends, and its effect on points, health, combo and dancers.
 * Song-time tests show that the verdict follows when the press happened, corrected by the audio
 * offset, and not when the update noticed it.
 */
#include "Game/Play/ClickJudge.h"

#include "PlayTestSupport.h"
#include "Support/CaseNames.h"

namespace
{
using Verdict = ClickJudge::Verdict;

// One row of the timing table: a press offsetMs from step 8, where negative means early, and the
// verdict it must get.
struct TimingCase
{
    float offsetMs;
    Verdict verdict;
};

// Builds the readable case name, so -20 becomes "early 20 ms Perfect"; substr(1) drops the minus
// sign that PrintToString writes for early offsets.
std::string Describe(const TimingCase& c)
{
    // Indexed by the verdict's integer value, so these names must stay in the order of the Verdict
    // enum.
    static const char* const names[] = {"Ignored", "Perfect", "Good", "Bad", "Horrible"};
    const std::string offset = ::testing::PrintToString(c.offsetMs);
    return (c.offsetMs < 0 ? "early " + offset.substr(1) : "late " + offset) + " ms " +
           names[static_cast<int>(c.verdict)];
}
// Lets gtest print a failing case by its description instead of as raw bytes.
void PrintTo(const TimingCase& c, std::ostream* os)
{
    *os << Describe(c);
}

class ClickJudgeTimingTest : public PlayTest, public ::testing::WithParamInterface<TimingCase>
{
};

// Defaults: click window 300, good 250, perfect 60.
TEST_P(ClickJudgeTimingTest, JudgesByDistanceFromTheStep)
{
    // One plain beat on floor 2 at step 8, and every case clicks that floor, so only the offset
    // decides the verdict.
    Store(8, BeatType::Plain, 2);
    Start();
    EXPECT_EQ(ClickAt(2, 8, GetParam().offsetMs), GetParam().verdict) << "offset " << GetParam().offsetMs;
}

// Each edge is half of its window: under 30 ms (half of perfect 60) is Perfect and under 125 ms
// (half of good 250) is Good. So 29.9 stays Perfect, 30 turns Good, 124 stays Good and 125 turns
// Bad, while 150 and -149 are still Bad.
INSTANTIATE_TEST_SUITE_P(Defaults, ClickJudgeTimingTest,
                         ::testing::Values(TimingCase{0.0f, Verdict::Perfect}, TimingCase{29.0f, Verdict::Perfect},
                                           TimingCase{29.9f, Verdict::Perfect}, TimingCase{-20.0f, Verdict::Perfect},
                                           TimingCase{-29.0f, Verdict::Perfect}, TimingCase{30.0f, Verdict::Good},
                                           TimingCase{-30.0f, Verdict::Good}, TimingCase{124.0f, Verdict::Good},
                                           TimingCase{-124.5f, Verdict::Good}, TimingCase{125.0f, Verdict::Bad},
                                           TimingCase{130.0f, Verdict::Bad}, TimingCase{150.0f, Verdict::Bad},
                                           TimingCase{-149.0f, Verdict::Bad}),
                         DescribedCaseName());

TEST_F(PlayTest, WrongFloorIsHorribleEvenOnTime)
{
    // The beat belongs to floor 1, so a perfectly timed press on floor 3 is judged on the floor
    // alone.
    Store(4, BeatType::Plain, 1);
    Start();
    EXPECT_EQ(ClickAt(3, 4, 0.0f), Verdict::Horrible);
}

TEST_F(PlayTest, AnyFloorColourAcceptsEveryFloor)
{
    for (int floor = 0; floor < 4; ++floor)
    {
        // Steps 4 to 7 each get a beat that any floor may take.
        Store(4 + floor, BeatType::Plain, kAnyFloor);
    }
    Start();
    for (int floor = 0; floor < 4; ++floor)
    {
        EXPECT_EQ(ClickAt(floor, 4 + floor, 5.0f), Verdict::Perfect) << floor;
        // Closing the window rearms the single press a window allows; WindowClosed is given the
        // step after the one just clicked.
        judge->WindowClosed(5 + floor);
    }
}

TEST_F(PlayTest, SuperBeatHitsEveryOpenFloorInIndexOrderWithOneVerdict)
{
    Store(6, BeatType::Super, 2);
    // Floor 1 starts closed (-1), leaving floors 0, 2 and 3 open.
    Start({5, -1, 5, 5});
    // The dancer total over the open floors only, to compare after the super beat.
    const int before = Floor(0).GetDancerCount() + Floor(2).GetDancerCount() + Floor(3).GetDancerCount();
    // 40 ms is past the 30 ms Perfect edge, so the whole super hit gets a single Good.
    EXPECT_EQ(ClickAt(2, 6, 40.0f), Verdict::Good);

    // One hit of 10 points per open floor, then one verdict.
    EXPECT_EQ(levelLog.Points(), (std::vector<int>{10, 10, 10}));
    EXPECT_EQ(levelLog.Named("GoodClick").size(), 1u);
    EXPECT_EQ(judge->GetCombo(), 1);
    // Each open floor gains one dancer from the same press.
    EXPECT_EQ(Floor(0).GetDancerCount() + Floor(2).GetDancerCount() + Floor(3).GetDancerCount(), before + 3);
}

TEST_F(PlayTest, SecondClickInTheSameWindowIsIgnored)
{
    Store(3, BeatType::Plain, 0);
    Store(4, BeatType::Plain, 0);
    Start();
    EXPECT_EQ(ClickAt(0, 3, 0.0f), Verdict::Perfect);
    // A second press 10 ms later in the same window is Ignored and scores nothing, so only one
    // points entry is logged.
    EXPECT_EQ(ClickAt(0, 3, 10.0f), Verdict::Ignored);
    EXPECT_EQ(levelLog.Points().size(), 1u);

    // After the close, the next step's window takes a press again.
    judge->WindowClosed(4);
    EXPECT_EQ(ClickAt(0, 4, 0.0f), Verdict::Perfect);
}

TEST_F(PlayTest, ClickOnNoFloorOrAClosedOneIsIgnored)
{
    Store(3, BeatType::Plain, kAnyFloor);
    Start({5, -1, 5, 5});
    // Opens step 3's window exactly on the step, so any valid press would be Perfect.
    OpenWindowAt(3, 0.0f);
    // -1 is no floor, 1 was started closed and 4 is past the four floors; each must be Ignored and
    // leave no clicked floor.
    for (int floor : {-1, 1, 4})
    {
        EXPECT_EQ(judge->Click(floor, {0.0f, 0.0f}), Verdict::Ignored) << floor;
        EXPECT_EQ(judge->GetClickedFloor(), nullptr) << floor;
    }
    // Those blocked nothing: the window's one press is still to come.
    EXPECT_EQ(judge->Click(2, {0.0f, 0.0f}), Verdict::Perfect);
}

TEST_F(PlayTest, ClickOutsideAnyWindowIsHorribleAndBlocksUntilTheNextClose)
{
    Store(3, BeatType::Plain, 0);
    Start();
    // With no window open, the press is Horrible at once and then blocks every press until the
    // next WindowClosed, even an on-time one on the beat's floor.
    clock.windowOpen = false;
    EXPECT_EQ(judge->Click(0, {0.0f, 0.0f}), Verdict::Horrible);
    EXPECT_EQ(ClickAt(0, 3, 0.0f), Verdict::Ignored);
    judge->WindowClosed(3);
    EXPECT_EQ(ClickAt(0, 3, 0.0f), Verdict::Perfect);
}

TEST_F(PlayTest, ClickOnAStepWithoutBeatIsHorrible)
{
    Start();
    // No beat is stored at step 9, so even an on-time press there is Horrible.
    EXPECT_EQ(ClickAt(1, 9, 0.0f), Verdict::Horrible);
}

TEST_F(PlayTest, GoodVerdictRunsItsStepsInOrder)
{
    Store(3, BeatType::Plain, 0);
    Start();
    // Clears what Start emitted, so the lists below hold only what this click sends.
    feedback.events.clear();
    levelLog.messages.clear();
    // 60 ms late lies between the 30 ms Perfect edge and the 125 ms Good edge.
    EXPECT_EQ(ClickAt(0, 3, 60.0f), Verdict::Good);

    // Good plays its sound before its indicator, the reverse of Bad and Horrible below, and then
    // raises the combo to 1.
    EXPECT_EQ(feedback.events,
              (std::vector<std::string>{"sound sfx_beat_match_correct", "indicator beat_score_good", "combo 1"}));
    EXPECT_EQ(levelLog.Names(),
              (std::vector<std::string>{"ScoreAction", "HealthChanged", "GoodClick", "BiggestComboChanged"}));
    // Good also raises health, which is why HealthChanged is logged, here to 52.
    EXPECT_FLOAT_EQ(score->GetHealth(), 52.0f);
    EXPECT_TRUE(judge->IsHitThisWindow());
}

TEST_F(PlayTest, BadVerdictCostsTheFloorsPenaltyAndTheCombo)
{
    Store(3, BeatType::Plain, 0);
    Store(4, BeatType::Plain, 0);
    // With minimums of 3 and 100, the floor's 4 or 5 dancers reach level 0's minimum but not level
    // 1's. The floor therefore uses health level 1 and its bad penalty of 7, which shows below as
    // points of -7.
    definition.healthLevels[1].badClickPointPenalty = 7;
    definition.healthLevels[0].minDancers = 3;
    definition.healthLevels[1].minDancers = 100;
    Start();
    // A perfect first press builds a combo of 1 for the Bad to reset, and the close rearms the
    // window for step 4.
    ClickAt(0, 3, 0.0f);
    judge->WindowClosed(4);
    feedback.events.clear();
    levelLog.messages.clear();

    // 140 ms late is past the 125 ms Good edge.
    EXPECT_EQ(ClickAt(0, 4, 140.0f), Verdict::Bad);
    EXPECT_EQ(feedback.events,
              (std::vector<std::string>{"indicator beat_score_poor", "sound sfx_beat_match_bad", "combo reset"}));
    // Bad logs no HealthChanged, unlike Good and Horrible.
    EXPECT_EQ(levelLog.Names(), (std::vector<std::string>{"BadClick", "ScoreAction"}));
    EXPECT_EQ(levelLog.Points(), (std::vector<int>{-7}));
    EXPECT_EQ(judge->GetCombo(), 0);
    EXPECT_EQ(judge->GetBiggestCombo(), 1);
}

TEST_F(PlayTest, HorribleVerdictTakesADancerPointsAndHealth)
{
    Store(3, BeatType::Plain, 2);
    Start();
    feedback.events.clear();
    levelLog.messages.clear();
    // The beat belongs to floor 2, and it is the pressed floor 1 that pays: one dancer (4 to 3),
    // 10 points and one health (down to 49).
    EXPECT_EQ(ClickAt(1, 3, 0.0f), Verdict::Horrible);

    EXPECT_EQ(feedback.events,
              (std::vector<std::string>{"indicator beat_score_miss", "sound sfx_beat_match_horrible", "combo reset"}));
    EXPECT_EQ(levelLog.Names(), (std::vector<std::string>{"HorribleClick", "ScoreAction", "HealthChanged"}));
    EXPECT_EQ(levelLog.Points(), (std::vector<int>{-10}));
    EXPECT_EQ(Floor(1).GetDancerCount(), 3);
    EXPECT_FLOAT_EQ(score->GetHealth(), 49.0f);
}

TEST_F(PlayTest, CheatModeKeepsTheDancersOfAHorribleClick)
{
    Start();
    context.cheat = true;
    // No beat is stored at all, so this press is Horrible, yet with cheat set the floor keeps its
    // 4 starting dancers.
    judge->Click(0, {0.0f, 0.0f});
    EXPECT_EQ(Floor(0).GetDancerCount(), 4);
}

TEST_F(PlayTest, WindowCloseOverABeatWithoutHitIsAMiss)
{
    Store(3, BeatType::Plain, 0);
    Store(4, BeatType::Plain, 0);
    Start();
    // A Bad press does not count as hitting the beat, so closing step 3's window below still logs
    // a MissedBeat.
    EXPECT_EQ(ClickAt(0, 3, 130.0f), Verdict::Bad);
    judge->WindowClosed(4);
    EXPECT_EQ(levelLog.Named("MissedBeat").size(), 1u);

    // A Perfect press on step 4 keeps that window's close from adding a second miss.
    EXPECT_EQ(ClickAt(0, 4, 10.0f), Verdict::Perfect);
    judge->WindowClosed(5);
    EXPECT_EQ(levelLog.Named("MissedBeat").size(), 1u);
    EXPECT_EQ(judge->GetMissedCount(), 1);
    // The close message carries the step that was passed to WindowClosed.
    EXPECT_EQ(levelLog.Named("BeatWindowClose").back()->Get<int32_t>(0), 5);
}

TEST_F(PlayTest, NoBeatMessageAfterTheLastStepOutsideTutorials)
{
    // Removes the fixture's beat at kLastBeat, so step 3 is the last beat on the line.
    line.Remove(kLastBeat);
    Store(3, BeatType::Plain, 0);
    Start();
    clock.nextStep = 3;
    // On the last step, Beat goes out with that step and the flag given to StepArrived.
    judge->StepArrived(true);
    clock.nextStep = 4;
    // Past the last step, nothing is sent outside a tutorial.
    judge->StepArrived(false);
    ASSERT_EQ(levelLog.Named("Beat").size(), 1u);
    EXPECT_EQ(levelLog.Named("Beat")[0]->Get<int32_t>(0), 3);
    EXPECT_TRUE(levelLog.Named("Beat")[0]->Get<bool>(1));

    context.tutorial = true;
    // In a tutorial the same call still sends Beat.
    judge->StepArrived(false);
    EXPECT_EQ(levelLog.Named("Beat").size(), 2u);
}

TEST(ClickJudgeEmptyFloorTest, LossGrowsWithTheNumberOfEmptyFloors)
{
    // The loss is base × (1 + rate × (empty − 1)); with 1.5 and 0.3, three empty floors give 1.5 ×
    // 1.6 = 2.4.
    const std::array<float, 4> expected = {1.5f, 1.95f, 2.4f, 2.85f};
    for (int e = 1; e <= 4; ++e)
    {
        EXPECT_NEAR(ClickJudge::GetEmptyFloorLoss(1.5f, 0.3f, e), expected[static_cast<std::size_t>(e - 1)], 1e-5f)
            << e;
    }
}
} // namespace

namespace
{
struct EventTimeCase
{
    double clickOffsetMs; // when the click happened, from the step
    float noticedAtMs;    // where the update that judges it finds the clock
    Verdict verdict;
};

std::string Describe(const EventTimeCase& c)
{
    return "click " + ::testing::PrintToString(c.clickOffsetMs) + " ms noticed at " +
           ::testing::PrintToString(c.noticedAtMs) + " ms";
}
void PrintTo(const EventTimeCase& c, std::ostream* os)
{
    *os << Describe(c);
}

class ClickJudgeEventTimeTest : public PlayTest, public ::testing::WithParamInterface<EventTimeCase>
{
};

// The step was heard at song time 5000 ms. The update that takes the click may find the clock up
// to 20 ms later (or, for a click before the step, already past it); the verdict goes by when the
// click happened.
TEST_P(ClickJudgeEventTimeTest, JudgesByWhenTheClickHappened)
{
    Store(8, BeatType::Plain, 2);
    Start();
    clock.songTimes = true;
    const EventTimeCase& c = GetParam();
    OpenWindowAt(8, c.noticedAtMs);
    // A window opened before the step still has the previous step as the last one heard, one
    // msPerBeat before 5000.
    clock.lastStepSongMs = c.noticedAtMs >= 0.0f ? 5000.0 : 5000.0 - clock.msPerBeat;
    // The third argument is the press's song time; the verdict must come from 5000 +
    // clickOffsetMs, while both the press offset and the update offset are recorded.
    EXPECT_EQ(judge->Click(2, {400.0f, 281.0f}, 5000.0 + c.clickOffsetMs), c.verdict);
    ASSERT_EQ(judge->GetTimedClicks().size(), 1u);
    EXPECT_NEAR(judge->GetTimedClicks()[0].offsetMs, c.clickOffsetMs, 1e-9);
    EXPECT_FLOAT_EQ(static_cast<float>(judge->GetTimedClicks()[0].offsetByUpdateMs), c.noticedAtMs);
}

// 28 ms noticed at 40 is Perfect although 40 alone would be Good, and -40 noticed at 0 is Good
// although 0 alone would be Perfect.
INSTANTIATE_TEST_SUITE_P(
    Defaults, ClickJudgeEventTimeTest,
    ::testing::Values(EventTimeCase{28.0, 40.0f, Verdict::Perfect}, EventTimeCase{29.9, 40.0f, Verdict::Perfect},
                      EventTimeCase{30.0, 40.0f, Verdict::Good}, EventTimeCase{31.0, 40.0f, Verdict::Good},
                      EventTimeCase{-28.0, -20.0f, Verdict::Perfect}, EventTimeCase{-31.0, -20.0f, Verdict::Good},
                      // Clicked before the step, taken after it arrived.
                      EventTimeCase{-5.0, 15.0f, Verdict::Perfect}, EventTimeCase{-40.0, 0.0f, Verdict::Good},
                      EventTimeCase{124.0, 140.0f, Verdict::Good}, EventTimeCase{124.9, 140.0f, Verdict::Good},
                      EventTimeCase{126.0, 140.0f, Verdict::Bad}, EventTimeCase{-126.0, -120.0f, Verdict::Bad}),
    DescribedCaseName());

namespace
{
struct ExactOffsetCase
{
    double offsetMs;
    Verdict verdict;
};
void PrintTo(const ExactOffsetCase& c, std::ostream* os)
{
    *os << c.offsetMs << " ms";
}

class ClickJudgeExactOffsetTest : public PlayTest, public ::testing::WithParamInterface<ExactOffsetCase>
{
};

// Steps of a song at 130 BPM, 4 rows a beat, fall on song times with long fractions, and a
// press's time comes back from the input clock in seconds: a press an exact number of ms off its
// step must get one verdict on every step (windows of 60 and 250 ms: edges at 30 and 125 ms).
TEST_P(ClickJudgeExactOffsetTest, AnExactOffsetGetsOneVerdictOnEveryStep)
{
    Store(8, BeatType::Plain, 2);
    Start();
    clock.songTimes = true;
    // 60000 / 130 / 4 ≈ 115.38 ms a row, so the step times carry long fractions.
    const double msPerRow = 60000.0 / 130.0 / 4.0;
    const double inputOffsetSeconds = 1234.567891;
    for (int row = 1; row <= 2000; ++row)
    {
        const double stepMs = 3.0 + row * msPerRow;
        // The press goes out to seconds on an input clock offset by about 1234.57 s and comes
        // back, picking up rounding that must not move the verdict.
        const double pressSeconds = (stepMs + GetParam().offsetMs) / 1000.0 + inputOffsetSeconds;
        const double pressMs = (pressSeconds - inputOffsetSeconds) * 1000.0;
        // Late offsets open the window 20 ms after the step and early ones 20 ms before it, with
        // the last step heard set to match, as in the event-time test.
        OpenWindowAt(8, GetParam().offsetMs >= 0.0 ? 20.0f : -20.0f);
        clock.lastStepSongMs = GetParam().offsetMs >= 0.0 ? stepMs : stepMs - clock.msPerBeat;
        judge->WindowClosed(9); // a fresh window for each step
        OpenWindowAt(8, GetParam().offsetMs >= 0.0 ? 20.0f : -20.0f);
        // ASSERT stops at the first row whose rounding flips the verdict, and names that row.
        ASSERT_EQ(judge->Click(2, {400.0f, 281.0f}, pressMs), GetParam().verdict) << "row " << row;
    }
}

// The Perfect and Good edges from the timing table, checked just inside and just outside: 29/30
// and 124/125 late, -29/-30 early, and -125 early.
INSTANTIATE_TEST_SUITE_P(Edges, ClickJudgeExactOffsetTest,
                         ::testing::Values(ExactOffsetCase{29.0, Verdict::Perfect},
                                           ExactOffsetCase{30.0, Verdict::Good}, ExactOffsetCase{-30.0, Verdict::Good},
                                           ExactOffsetCase{-29.0, Verdict::Perfect},
                                           ExactOffsetCase{124.0, Verdict::Good}, ExactOffsetCase{125.0, Verdict::Bad},
                                           ExactOffsetCase{-125.0, Verdict::Bad}));
} // namespace

TEST_F(PlayTest, AudioOffsetIsTakenFromTheTimedOffset)
{
    Store(8, BeatType::Plain, 2);
    Start();
    clock.songTimes = true;
    clock.lastStepSongMs = 5000.0;
    judge->SetAudioOffsetMs(40.0);
    OpenWindowAt(8, 60.0f);
    // 60 ms late by the song is 20 ms late for a player who hears the music 40 ms late.
    EXPECT_EQ(judge->Click(2, {400.0f, 281.0f}, 5060.0), Verdict::Perfect);
    // The timed click stores the corrected 20 ms, not the raw 60.
    EXPECT_NEAR(judge->GetTimedClicks()[0].offsetMs, 20.0, 1e-9);
}

TEST_F(PlayTest, ClickOnAnotherSongTimeLineFallsBackOnTheElapsedTime)
{
    Store(8, BeatType::Plain, 2);
    Start();
    clock.songTimes = true;
    clock.lastStepSongMs = 90000.0; // the song started again since
    OpenWindowAt(8, 10.0f);
    // Song time 5 against a last step at 90000 would be about -89995 ms off. The judge uses the
    // update's 10 ms instead, which is Perfect and is what gets recorded.
    EXPECT_EQ(judge->Click(2, {400.0f, 281.0f}, 5.0), Verdict::Perfect);
    EXPECT_FLOAT_EQ(static_cast<float>(judge->GetTimedClicks()[0].offsetMs), 10.0f);
}

TEST_F(PlayTest, OnlyClicksThatMetABeatAreTimed)
{
    Store(8, BeatType::Plain, 2);
    Start();
    EXPECT_EQ(ClickAt(1, 8, 0.0f), Verdict::Horrible); // wrong floor
    judge->WindowClosed(9);
    EXPECT_EQ(ClickAt(2, 8, 130.0f), Verdict::Bad);
    ASSERT_EQ(judge->GetTimedClicks().size(), 1u);
    // The wrong-floor Horrible left no timed click; only the Bad press on the beat's floor is
    // recorded, together with its verdict.
    EXPECT_EQ(judge->GetTimedClicks()[0].verdict, Verdict::Bad);
}
} // namespace
