/*
 * Tests GameLevel end to end over a fixture that supplies the definition, the beat line, a
 * hand-set FixedBeatClock and listeners. Build wires these into a Setup and starts the level. It
 * then hooks the music and clock-pause queries and the playEnded signal, so tests can steer the
 * song's end and count endings. ClickStep4 places the clock inside step 4's window and routes a
 * press through the level, whose verdict shows up in score and result. The cases cover hover,
 * scoring, closed floors, winning and losing once, pausing, tutorials, cheat keys and the
 * LevelResult line.
 */
#include "Game/Play/GameLevel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PlayTestSupport.h"
#include "Support/CaseNames.h"

namespace
{
// A level over a hand-set clock with a song that plays until the test stops it.
class GameLevelTest : public ::testing::Test
{
protected:
    GameLevelTest()
    {
        clock.msPerBeat = 480.0f;
        clock.lastStep = 1000;
        // Steps 500 and 4 hold plain beats on floors 0 and 2; ClickStep4 aims at step 4, so floor
        // 2 is the right floor for its press.
        line.Store(500, std::make_unique<Beat>(BeatType::Plain, 0));
        line.Store(4, std::make_unique<Beat>(BeatType::Plain, 2));
    }

    void Build(int playKind = GameLevel::Story)
    {
        GameLevel::Setup setup;
        // Setup holds pointers to fixture members, so those members must outlive the level.
        setup.definition = &definition;
        setup.beatLine = &line;
        setup.clock = &clock;
        setup.playKind = playKind;
        setup.cheatKeys = cheatKeys;
        setup.database = &database;
        setup.modeSender = &modeSender;
        setup.feedback = &feedback;
        level = std::make_unique<GameLevel>(setup);
        level->Start();
        // Set after Start; the tests steer when an Update sees the song as over through these two
        // flags.
        level->isMusicActive = [this] { return musicActive; };
        level->isClockPaused = [this] { return clockPaused; };
        level->playEnded.connect(
            [this](const LevelResult& result)
            {
                // endings counts every signal so that a second ending would show; ended keeps the
                // last result to check won.
                ++endings;
                ended = result;
            });
        // Only these two messages are logged unless a test listens for more.
        log.Listen(*level, {"LevelLost", "ScoreAction"});
    }

    // The window of step 4 is open, offsetMs after the step.
    ClickJudge::Verdict ClickStep4(int floor, float offsetMs)
    {
        clock.windowOpen = true;
        clock.beatPassed = true;
        clock.currentStep = 4;
        clock.nextStep = 5;
        // The window is open, step 4 has passed and step 5 is next; elapsed is the offset from
        // step 4 that the judge measures.
        clock.elapsed = offsetMs;
        return level->Click(floor, {400.0f, 281.0f});
    }

    GameLevelDataBase definition;
    BeatLine line{Name("level_line"), 0};
    FixedBeatClock clock;
    ObjectDatabase database;
    GenericMessageSender modeSender;
    FeedbackLog feedback;
    MessageLog log;
    bool musicActive = true;
    bool clockPaused = false;
    bool cheatKeys = true; // the -cheat flag
    int endings = 0;
    std::optional<LevelResult> ended;
    // Declared last, so it is destroyed first, before the members its Setup points to.
    std::unique_ptr<GameLevel> level;
};

TEST_F(GameLevelTest, IsFoundUnderTheGameManagerName)
{
    Build();
    EXPECT_EQ(level->GetName(), Name("GAME_MANAGER"));
}

TEST_F(GameLevelTest, OwnsTheHoverThatTheFloorsFollow)
{
    Build();
    log.Listen(*level, {"MouseQuadrant"});
    // Entering floor 2 hilites it alone; leaving it sets the hover to -1 and sends MouseQuadrant
    // -1, the second of the two messages.
    level->SetHoveredFloor(2);
    EXPECT_EQ(level->GetHoveredFloor(), 2);
    EXPECT_TRUE(level->GetFloor(2)->IsHiliteVisible());
    EXPECT_FALSE(level->GetFloor(1)->IsHiliteVisible());
    level->LeaveFloor(2);
    EXPECT_EQ(level->GetHoveredFloor(), -1);
    EXPECT_FALSE(level->GetFloor(2)->IsHiliteVisible());
    ASSERT_EQ(log.Named("MouseQuadrant").size(), 2u);
    EXPECT_EQ(log.Named("MouseQuadrant")[1]->Get<int32_t>(0), -1);
}

TEST_F(GameLevelTest, AFloorEnteredBeforeItsNeighbourIsLeftKeepsTheHover)
{
    Build();
    level->SetHoveredFloor(1);
    level->SetHoveredFloor(2);
    // Leaving floor 1, which is no longer hovered, leaves the hover on 2.
    level->LeaveFloor(1);
    EXPECT_EQ(level->GetHoveredFloor(), 2);
    EXPECT_TRUE(level->GetFloor(2)->IsHiliteVisible());
    EXPECT_FALSE(level->GetFloor(1)->IsHiliteVisible());
}

struct HoverHistoryCase
{
    std::string name;
    std::vector<int> hovered; // SetHoveredFloor in this order; -1 leaves the floor hovered last
    int pressed;
    ClickJudge::Verdict verdict;
};
void PrintTo(const HoverHistoryCase& c, std::ostream* os)
{
    *os << c.name;
}

class GameLevelHoverHistoryTest : public GameLevelTest, public ::testing::WithParamInterface<HoverHistoryCase>
{
};

// The hover is the view's: whatever the pointer showed before, a press is judged on its own floor.
TEST_P(GameLevelHoverHistoryTest, APressIsJudgedOnItsFloorWhateverWasHovered)
{
    definition.startingPoints = 100; // room for a penalty
    Build();
    int last = -1;
    for (int floor : GetParam().hovered)
    {
        // A negative entry leaves the floor entered last, which last keeps across entries.
        if (floor < 0)
            level->LeaveFloor(last);
        else
            level->SetHoveredFloor(last = floor);
    }
    const int before = level->GetScore().GetScore();
    EXPECT_EQ(ClickStep4(GetParam().pressed, 0.0f), GetParam().verdict);
    // A Perfect gains floor 2's perfect points; a Horrible loses the pressed floor's horrible
    // penalty.
    const int points = GetParam().verdict == ClickJudge::Verdict::Perfect
                           ? level->GetFloor(2)->GetHealthLevel().perfectClickPoints
                           : -level->GetFloor(GetParam().pressed)->GetHealthLevel().horribleClickPointPenalty;
    EXPECT_EQ(level->GetScore().GetScore(), before + points);
}

// The beat of step 4 belongs to floor 2.
INSTANTIATE_TEST_SUITE_P(
    Histories, GameLevelHoverHistoryTest,
    ::testing::Values(HoverHistoryCase{"NothingHoveredPressOnTheBeatsFloor", {}, 2, ClickJudge::Verdict::Perfect},
                      HoverHistoryCase{"AnotherFloorHoveredPressOnTheBeatsFloor", {1}, 2, ClickJudge::Verdict::Perfect},
                      HoverHistoryCase{"LeftAgainPressOnTheBeatsFloor", {2, -1}, 2, ClickJudge::Verdict::Perfect},
                      HoverHistoryCase{"ManyMovesPressOnTheBeatsFloor", {3, 0, 1}, 2, ClickJudge::Verdict::Perfect},
                      HoverHistoryCase{"BeatsFloorHoveredPressElsewhere", {2}, 1, ClickJudge::Verdict::Horrible},
                      HoverHistoryCase{"NothingHoveredPressElsewhere", {}, 3, ClickJudge::Verdict::Horrible}),
    [](const ::testing::TestParamInfo<HoverHistoryCase>& info) { return info.param.name; });

TEST_F(GameLevelTest, StartsWithTheLevelsPointsAndHealth)
{
    definition.startingPoints = 42;
    definition.startingGlobalHealth = 70.0f;
    Build();
    EXPECT_EQ(level->GetScore().GetScore(), 42);
    EXPECT_FLOAT_EQ(level->GetScore().GetHealth(), 70.0f);
}

TEST_F(GameLevelTest, ClicksTurnIntoPoints)
{
    Build();
    DanceFloor* floor = level->GetFloor(2);
    ASSERT_NE(floor, nullptr);
    const int before = level->GetScore().GetScore();
    const int expected = before + floor->GetHealthLevel().perfectClickPoints;

    EXPECT_EQ(ClickStep4(2, 0.0f), ClickJudge::Verdict::Perfect);
    EXPECT_EQ(level->GetScore().GetScore(), expected);
    EXPECT_EQ(log.Named("ScoreAction").size(), 1u);
}

TEST_F(GameLevelTest, PenaltiesLowerTheScore)
{
    definition.startingPoints = 100;
    Build();
    const int penalty = level->GetFloor(1)->GetHealthLevel().horribleClickPointPenalty;
    ASSERT_GT(penalty, 0);
    // The beat of step 4 belongs to floor 2.
    EXPECT_EQ(ClickStep4(1, 0.0f), ClickJudge::Verdict::Horrible);
    EXPECT_EQ(level->GetScore().GetScore(), 100 - penalty);
}

TEST_F(GameLevelTest, ClosedFloorsAreNotBuilt)
{
    definition.danceFloors[1].enabled = false;
    definition.danceFloors[3].enabled = false;
    Build();
    EXPECT_NE(level->GetFloor(0), nullptr);
    EXPECT_EQ(level->GetFloor(1), nullptr);
    EXPECT_NE(level->GetFloor(2), nullptr);
    EXPECT_EQ(level->GetFloor(3), nullptr);
    // Hovering a floor that was not built leaves the hover at -1.
    level->SetHoveredFloor(1);
    EXPECT_EQ(level->GetHoveredFloor(), -1);
    // Nor is a press on one judged.
    EXPECT_EQ(ClickStep4(1, 0.0f), ClickJudge::Verdict::Ignored);
}

TEST_F(GameLevelTest, IsWonOnceWhenTheSongEnds)
{
    Build();
    // While the music plays, an update does not end the level.
    level->Update(0.02f);
    EXPECT_EQ(endings, 0);

    musicActive = false;
    level->Update(0.02f);
    // Two updates after the music stops still give one ending.
    level->Update(0.02f);
    ASSERT_EQ(endings, 1);
    EXPECT_TRUE(ended->won);
    EXPECT_TRUE(level->IsEnded());
}

TEST_F(GameLevelTest, SongEndingDuringPauseWinsOnlyAfterResuming)
{
    Build();
    level->SetPaused(true);
    musicActive = false;
    // The stopped song is ignored while paused and wins on the first update after resuming.
    level->Update(0.02f);
    EXPECT_EQ(endings, 0);

    level->SetPaused(false);
    level->Update(0.02f);
    EXPECT_EQ(endings, 1);
}

TEST_F(GameLevelTest, PausedClockHoldsTheEnd)
{
    Build();
    // A paused clock holds the end the same way, even with the music stopped.
    clockPaused = true;
    musicActive = false;
    level->Update(0.02f);
    EXPECT_EQ(endings, 0);
    clockPaused = false;
    level->Update(0.02f);
    EXPECT_EQ(endings, 1);
}

TEST_F(GameLevelTest, PausingTwiceChangesTheStateOnce)
{
    Build();
    std::vector<bool> changes;
    level->pausedChanged.connect([&](bool paused) { changes.push_back(paused); });
    level->SetPaused(true);
    // The repeated SetPaused(true) emits nothing, so only real changes reach pausedChanged.
    level->SetPaused(true);
    level->SetPaused(false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(GameLevelTest, ClicksWhilePausedAreIgnored)
{
    Build();
    level->SetPaused(true);
    EXPECT_EQ(ClickStep4(2, 0.0f), ClickJudge::Verdict::Ignored);
}

TEST_F(GameLevelTest, TutorialNeverEndsWhenItsSongStops)
{
    Build(GameLevel::Tutorial);
    EXPECT_TRUE(level->GetContext().tutorial);
    musicActive = false;
    level->Update(0.02f);
    // In a tutorial, neither the stopped song nor Won() ends the level.
    level->Won();
    EXPECT_EQ(endings, 0);
}

TEST_F(GameLevelTest, ZeroHealthLosesOnce)
{
    Build();
    // A health change far past zero ends the level as lost, with LevelLost logged once.
    level->ChangeHealth(-1000.0f);
    ASSERT_EQ(endings, 1);
    EXPECT_FALSE(ended->won);
    EXPECT_EQ(log.Named("LevelLost").size(), 1u);

    // Nothing after the end changes the outcome.
    musicActive = false;
    level->Update(0.02f);
    level->Lost();
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(log.Named("LevelLost").size(), 1u);
}

TEST_F(GameLevelTest, WinKeyWithoutCheatDoesNothing)
{
    Build();
    // Without cheat mode on, the win and lose keys are refused and no cheat texts show.
    EXPECT_FALSE(level->OnKeyDown(GameLevel::kKeyWin));
    EXPECT_FALSE(level->OnKeyDown(GameLevel::kKeyLose));
    EXPECT_EQ(endings, 0);
    EXPECT_FALSE(level->AreCheatTextsVisible());
}

TEST_F(GameLevelTest, WithoutTheCheatFlagNoCheatKeyIsTaken)
{
    // Even the key that turns cheat mode on is refused, and score and health stay as they were.
    cheatKeys = false;
    Build();
    const int points = level->GetScore().GetScore();
    const float health = level->GetScore().GetHealth();
    for (int key :
         {GameLevel::kKeyCheat, GameLevel::kKeyHealth, GameLevel::kKeyPoints, GameLevel::kKeyWin, GameLevel::kKeyLose})
        EXPECT_FALSE(level->OnKeyDown(key)) << static_cast<char>(key);
    EXPECT_FALSE(level->IsCheat());
    EXPECT_FALSE(level->AreCheatTextsVisible());
    EXPECT_EQ(level->GetScore().GetScore(), points);
    EXPECT_FLOAT_EQ(level->GetScore().GetHealth(), health);
    EXPECT_EQ(endings, 0);
}

struct CheatCase
{
    int key;
    int endings;
    bool won;
    // The points and health each key must add; endings and won give the expected outcome.
    int pointsAdded;
    float healthAdded;
};

std::string Describe(const CheatCase& c)
{
    // Names the case by its key, printed as a character.
    return std::string("key ") + static_cast<char>(c.key);
}
void PrintTo(const CheatCase& c, std::ostream* os)
{
    *os << Describe(c);
}

class GameLevelCheatTest : public GameLevelTest, public ::testing::WithParamInterface<CheatCase>
{
};

TEST_P(GameLevelCheatTest, CheatKeysActWhileCheating)
{
    // Health starts at 50, so the health key's gain reads against a known base.
    definition.startingGlobalHealth = 50.0f;
    Build();
    ASSERT_TRUE(level->OnKeyDown(GameLevel::kKeyCheat));
    EXPECT_TRUE(level->IsCheat());
    EXPECT_TRUE(level->AreCheatTextsVisible());
    const int points = level->GetScore().GetScore();

    // The key is taken: win and lose end the level once, the points key adds 1000 and the health
    // key adds 10.
    EXPECT_TRUE(level->OnKeyDown(GetParam().key));
    EXPECT_EQ(endings, GetParam().endings);
    if (ended)
    {
        EXPECT_EQ(ended->won, GetParam().won);
    }
    EXPECT_EQ(level->GetScore().GetScore(), points + GetParam().pointsAdded);
    EXPECT_FLOAT_EQ(level->GetScore().GetHealth(), 50.0f + GetParam().healthAdded);
}

INSTANTIATE_TEST_SUITE_P(Keys, GameLevelCheatTest,
                         ::testing::Values(CheatCase{GameLevel::kKeyWin, 1, true, 0, 0.0f},
                                           CheatCase{GameLevel::kKeyLose, 1, false, 0, 0.0f},
                                           CheatCase{GameLevel::kKeyPoints, 0, false, 1000, 0.0f},
                                           CheatCase{GameLevel::kKeyHealth, 0, false, 0, 10.0f}),
                         DescribedCaseName());

TEST_F(GameLevelTest, CheatKeyTogglesOff)
{
    Build();
    level->OnKeyDown(GameLevel::kKeyCheat);
    // A second press of the cheat key turns cheat mode off, hides the texts and makes the win key
    // refused again.
    level->OnKeyDown(GameLevel::kKeyCheat);
    EXPECT_FALSE(level->IsCheat());
    EXPECT_FALSE(level->AreCheatTextsVisible());
    EXPECT_FALSE(level->OnKeyDown(GameLevel::kKeyWin));
    EXPECT_EQ(endings, 0);
}

TEST_F(GameLevelTest, WinKeyInTutorialCompletesItThroughItsScript)
{
    Build(GameLevel::Tutorial);
    int completed = 0;
    level->tutorialWinCheat.connect([&] { ++completed; });
    level->OnKeyDown(GameLevel::kKeyCheat);
    // In a tutorial the win key fires tutorialWinCheat once instead of ending the level.
    level->OnKeyDown(GameLevel::kKeyWin);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(endings, 0);
}

TEST_F(GameLevelTest, MissedBeatsAndVerdictsReachTheResult)
{
    // Adds a third beat, at step 6 on floor 0.
    line.Store(6, std::make_unique<Beat>(BeatType::Plain, 0));
    Build();
    // 100 ms late is under the 125 ms Good edge.
    EXPECT_EQ(ClickStep4(2, 100.0f), ClickJudge::Verdict::Good);
    // Closing at step 5 after the Good press logs no miss.
    level->OnWindowClosed(5);
    // Step 6 passes unclicked.
    level->OnWindowClosed(7);
    const LevelResult result = level->GetResult();
    EXPECT_EQ(result.good, 1);
    EXPECT_EQ(result.perfect, 0);
    EXPECT_EQ(result.missed, 1);
    // won stays false, with the level not ended.
    EXPECT_FALSE(result.won);
}

TEST(LevelResultTest, FormatsTheResultLine)
{
    LevelResult result;
    result.won = true;
    result.score = 1234;
    result.grade = 3;
    result.perfect = 10;
    result.good = 2;
    result.bad = 1;
    result.horrible = 0;
    result.missed = 5;
    // Grade 3 prints as B; mean offset and spread print with one decimal, 0.0 when unset.
    EXPECT_EQ(result.ToLine(),
              "result: won score 1234 grade B perfect 10 good 2 bad 1 horrible 0 missed 5 mean-offset 0.0 spread 0.0");
    result.won = false;
    result.grade = 0;
    EXPECT_EQ(result.ToLine(),
              "result: lost score 1234 grade F perfect 10 good 2 bad 1 horrible 0 missed 5 mean-offset 0.0 spread 0.0");
    result.meanOffsetMs = -12.3;
    result.spreadMs = 4.5;
    EXPECT_EQ(
        result.ToLine(),
        "result: lost score 1234 grade F perfect 10 good 2 bad 1 horrible 0 missed 5 mean-offset -12.3 spread 4.5");
    // Grade 4 is A, grade 0 is F, and a grade of 7 prints "?".
    EXPECT_STREQ(LevelResult::GradeLetter(4), "A");
    EXPECT_STREQ(LevelResult::GradeLetter(7), "?");
}
} // namespace

namespace
{
TEST_F(GameLevelTest, MeterShowsTheComingBeats)
{
    Build();
    ASSERT_NE(level->GetMeter(), nullptr);
    // The meter's first dot is step 4, the first stored beat; once step 5 is next, an update drops
    // step 4's dot.
    EXPECT_EQ(level->GetMeter()->GetFirstDotStep(), 4);
    clock.nextStep = 5;
    level->Update(0.02f);
    EXPECT_TRUE(level->GetMeter()->GetDots().count(4) == 0);
}
} // namespace

namespace
{
TEST_F(GameLevelTest, CheatingKeepsDancersOnHorribleClicks)
{
    definition.horribleClickDancerPenalty = 1;
    Build();
    DanceFloor* floor = level->GetFloor(1);
    const int dancers = floor->GetDancerCount();
    ASSERT_GT(dancers, 0);
    level->OnKeyDown(GameLevel::kKeyCheat);
    // The beat of step 4 belongs to floor 2.
    EXPECT_EQ(ClickStep4(1, 0.0f), ClickJudge::Verdict::Horrible);
    // With cheat on, the Horrible press on floor 1 costs it no dancer, even with a penalty of one.
    EXPECT_EQ(floor->GetDancerCount(), dancers);

    level->OnKeyDown(GameLevel::kKeyCheat);
    // With cheat off and a close to rearm the window, the same press now takes dancers.
    level->OnWindowClosed(5);
    EXPECT_EQ(ClickStep4(1, 0.0f), ClickJudge::Verdict::Horrible);
    EXPECT_LT(floor->GetDancerCount(), dancers);
}
} // namespace
