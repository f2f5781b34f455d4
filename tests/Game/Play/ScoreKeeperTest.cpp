/*
 * Checks ScoreKeeper's rules inside the PlayTest level: a score that stops at zero, grades from
 * thresholds, held health, a single loss at zero health, when health losses stop counting, and
 * showing starting values without messages. Signals such as healthRanOut, gradeShown and
 * healthShown are observed through lambdas, and level messages through levelLog.
 */
#include "Game/Play/ScoreKeeper.h"

#include "PlayTestSupport.h"

namespace
{
TEST_F(PlayTest, ScoreNeverGoesBelowZero)
{
    // 3 points minus 5 stops at 0, and adding 12 then gives 12: the shortfall is not remembered.
    definition.startingPoints = 3;
    Start();
    score->AddPoints(-5);
    EXPECT_EQ(score->GetScore(), 0);
    score->AddPoints(12);
    EXPECT_EQ(score->GetScore(), 12);
}

struct GradeCase
{
    std::array<int, 5> thresholds;
    int score;
    int grade;
};

TEST(ScoreKeeperGradeTest, CountsThresholdsUntilTheFirstMissed)
{
    // The first threshold is never consulted. From the second on, thresholds count until the first
    // one above the score. For {0, 100, 500, 300, 0} at 350, 100 counts and 500 stops the count,
    // giving grade 1 although 300 is met. For {1000, 0, 0, 0, 0} at 0, all four zeros count,
    // giving grade 4.
    const GradeCase cases[] = {
        {{0, 100, 200, 300, 400}, 250, 2}, {{0, 100, 200, 300, 400}, 400, 4}, {{0, 100, 200, 300, 400}, 99, 0},
        {{0, 100, 500, 300, 0}, 350, 1},   {{1000, 0, 0, 0, 0}, 0, 4},        {{0, 100, 200, 300, 400}, 100, 1},
    };
    for (const GradeCase& c : cases)
    {
        EXPECT_EQ(ScoreKeeper::GradeFor(c.score, c.thresholds), c.grade) << "score " << c.score;
    }
}

TEST_F(PlayTest, GradeChangeIsAnnounced)
{
    // 100 points reach grade 1, and 150 stays there with no message. 450 jumps to grade 4 in a
    // single message, not one per grade passed.
    definition.grades = {0, 100, 200, 300, 400};
    Start();
    score->AddPoints(100);
    score->AddPoints(50);
    score->AddPoints(300);
    const auto changes = levelLog.Named("GradeChanged");
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0]->Get<int32_t>(0), 1);
    EXPECT_EQ(changes[1]->Get<int32_t>(0), 4);
}

TEST_F(PlayTest, HealthIsClampedAndAnnounced)
{
    definition.startingGlobalHealth = 99.0f;
    Start();
    // 99 + 2 is held at 100, and the message carries the held value.
    score->ChangeHealth(2.0f);
    EXPECT_FLOAT_EQ(score->GetHealth(), 100.0f);
    ASSERT_EQ(levelLog.Named("HealthChanged").size(), 1u);
    EXPECT_FLOAT_EQ(levelLog.Named("HealthChanged")[0]->Get<float>(0), 100.0f);
}

TEST_F(PlayTest, HealthAtZeroLosesOnceAndFreezes)
{
    definition.startingGlobalHealth = 0.5f;
    Start();
    int losses = 0;
    score->healthRanOut.connect([&losses] { ++losses; });
    Store(3, BeatType::Plain, 0);
    // One horrible click on floor 1 takes the 0.5 health to 0. Later changes and sets leave it at
    // 0, and healthRanOut fires only once.
    EXPECT_EQ(ClickAt(1, 3, 0.0f), ClickJudge::Verdict::Horrible);
    EXPECT_FLOAT_EQ(score->GetHealth(), 0.0f);
    EXPECT_TRUE(score->IsLost());
    score->ChangeHealth(10.0f);
    score->SetHealth(60.0f);
    EXPECT_FLOAT_EQ(score->GetHealth(), 0.0f);
    EXPECT_EQ(losses, 1);
}

// Starting health is 50 here, as 45 after a loss of 5 shows. Without kLastBeat, step 10 is the
// last beat: a loss counts while nextStep is 10. Once nextStep passes it, losses are ignored but
// gains are not, and tutorial mode makes losses count again.
TEST_F(PlayTest, NoHealthLossOnceTheChoreographyIsOver)
{
    line.Remove(kLastBeat);
    Store(10, BeatType::Plain, 0);
    clock.lastStep = 40;
    Start();
    clock.nextStep = 10;
    score->ChangeHealth(-5.0f);
    EXPECT_FLOAT_EQ(score->GetHealth(), 45.0f);

    clock.nextStep = 11;
    score->ChangeHealth(-5.0f);
    EXPECT_FLOAT_EQ(score->GetHealth(), 45.0f);
    score->ChangeHealth(2.0f);
    EXPECT_FLOAT_EQ(score->GetHealth(), 47.0f);

    context.tutorial = true;
    score->ChangeHealth(-5.0f);
    EXPECT_FLOAT_EQ(score->GetHealth(), 42.0f);
}

// The beat at 90 lies past lastStep 40, so step 10 is the last beat that counts. At nextStep 20
// the loss is therefore ignored.
TEST_F(PlayTest, TheLastBeatCountsOnlyUpToTheSongsEnd)
{
    Store(10, BeatType::Plain, 0);
    Store(90, BeatType::Plain, 0);
    clock.lastStep = 40;
    Start();
    clock.nextStep = 20;
    score->ChangeHealth(-5.0f);
    EXPECT_FLOAT_EQ(score->GetHealth(), 50.0f);
}

TEST_F(PlayTest, StartingValuesAreShownWithoutMessages)
{
    definition.startingPoints = 150;
    definition.grades = {0, 100, 200, 300, 400};
    Start();
    int shownGrade = -1;
    float shownHealth = -1.0f;
    score->gradeShown.connect([&](int grade) { shownGrade = grade; });
    score->healthShown.connect([&](float health, bool) { shownHealth = health; });
    // Shows grade 1 for the 150 starting points and health 50 through the signals, yet posts
    // neither message.
    score->ShowInitial();
    EXPECT_EQ(shownGrade, 1);
    EXPECT_FLOAT_EQ(shownHealth, 50.0f);
    EXPECT_TRUE(levelLog.Named("GradeChanged").empty());
    EXPECT_TRUE(levelLog.Named("HealthChanged").empty());
}
} // namespace
