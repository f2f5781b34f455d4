/*
 * Checks RecordWinInOrder against a real LevelProgress kept in a temporary account tree. Each win
 * reports the best score and grade held before it. Story wins update the level's record and unlock
 * the level set as next. Free-play wins are filed under the level name and the selector, and
 * losses and tutorials leave the records untouched. The fixture builds the accounts, the level
 * order and then the progress object, which takes both.
 */
#include "Game/Results/LevelWinOrder.h"

#include <gtest/gtest.h>

#include "../Progress/ProgressTestSupport.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Play/GameLevel.h"
#include "Game/Play/LevelChoice.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Progress/LevelProgress.h"

namespace
{
class LevelWinOrderTest : public ::testing::Test
{
protected:
    LevelWinOrderTest()
    {
        // A failed Initialise is reported, but the fixture still goes on to build the progress
        // object on these accounts.
        EXPECT_TRUE(accounts.Initialise(user.Root()));
        // Makes 1-2 the level after 1-1, which the first test expects a story win on 1-1 to
        // unlock.
        levels.SetNext("1-1", "1-2");
        // The clock lambda returns one constant, so LevelProgress reads the same time on every
        // call.
        progress = std::make_unique<LevelProgress>(accounts, levels, [] { return int64_t{4102444800}; });
    }

    // A story choice with selector 1; the story record look-ups below go by level name alone.
    static LevelChoice Story(const char* name)
    {
        LevelChoice choice;
        choice.name = Name(name);
        choice.playKind = GameLevel::Story;
        choice.selector = 1;
        return choice;
    }

    // A won result with the given score and grade; the loss test flips won afterwards.
    static LevelResult Won(int score, int grade)
    {
        LevelResult result;
        result.won = true;
        result.score = score;
        result.grade = grade;
        return result;
    }

    TempTree user;
    AccountManager accounts;
    FakeLevels levels{{3, 2, 1, 1, 1, 1, 1}};
    std::unique_ptr<LevelProgress> progress;
};

TEST_F(LevelWinOrderTest, TheFirstWinHasNoPreviousBestAndUnlocksTheNextLevel)
{
    // Nothing was recorded before, so previousScore comes back as -1 and this first win ranks 1.
    const LevelWin win = RecordWinInOrder(*progress, Story("1-1"), Won(900, 2));
    EXPECT_EQ(win.previousScore, -1);
    EXPECT_EQ(win.rank, 1);
    EXPECT_TRUE(progress->Record("1-1").completed);
    EXPECT_EQ(progress->Record("1-1").score, 900);
    EXPECT_TRUE(progress->Record("1-2").unlocked);
}

TEST_F(LevelWinOrderTest, TheSecondWinReportsTheBestBeforeIt)
{
    RecordWinInOrder(*progress, Story("1-1"), Won(900, 2));
    const LevelWin worse = RecordWinInOrder(*progress, Story("1-1"), Won(500, 1));
    EXPECT_EQ(worse.previousScore, 900);
    EXPECT_EQ(worse.previousGrade, 2);
    // No better result: the total did not rise.
    EXPECT_EQ(worse.rank, -1);
    EXPECT_EQ(progress->Record("1-1").score, 900);
    // 1500 beats the kept 900, so the record takes grade 4, while previousScore still reports the
    // 900 held before this win.
    const LevelWin better = RecordWinInOrder(*progress, Story("1-1"), Won(1500, 4));
    EXPECT_EQ(better.previousScore, 900);
    EXPECT_EQ(progress->Record("1-1").grade, 4);
}

TEST_F(LevelWinOrderTest, FreePlayIsRecordedForTheRunAtItsDifficulty)
{
    GameLevelDataBase record;
    record.song = Name("song1-1");
    LevelChoice choice;
    choice.name = Name("free_one");
    choice.definition = &record;
    choice.playKind = GameLevel::FreePlay;
    // Selector 2 is the difficulty the free-play record is kept under; the look-up at 0 below
    // shows that other difficulties stay untouched.
    choice.selector = 2;
    const LevelWin first = RecordWinInOrder(*progress, choice, Won(700, 3));
    EXPECT_EQ(first.previousScore, -1);
    EXPECT_EQ(progress->FreePlayRecord("free_one", 2).score, 700);
    EXPECT_FALSE(progress->FreePlayRecord("free_one", 0).completed);
    const LevelWin second = RecordWinInOrder(*progress, choice, Won(100, 0));
    EXPECT_EQ(second.previousScore, 700);
}

TEST_F(LevelWinOrderTest, LossesAndTutorialsRecordNothing)
{
    LevelResult lost = Won(900, 2);
    lost.won = false;
    // A lost result ranks -1 and leaves the level not completed.
    EXPECT_EQ(RecordWinInOrder(*progress, Story("1-1"), lost).rank, -1);
    EXPECT_FALSE(progress->Record("1-1").completed);
    LevelChoice tutorial = Story("1-1");
    // The same win played as a tutorial still leaves the story record not completed.
    tutorial.playKind = GameLevel::Tutorial;
    RecordWinInOrder(*progress, tutorial, Won(900, 2));
    EXPECT_FALSE(progress->Record("1-1").completed);
}
} // namespace
