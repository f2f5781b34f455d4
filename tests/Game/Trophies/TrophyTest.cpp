/*
 * Checks that trophies get ordinals in creation order and are found by ordinal or by name
 * regardless of case. It also checks that their text and progress follow the levels a
 * TrophyManager marks done for the trophy's task, and that Read pulls the five fields out of
 * attributes.
 */
#include "Game/Trophies/Trophy.h"

#include <gtest/gtest.h>

#include "Game/Progress/AccountManager.h"
#include "Game/Trophies/TrophyManager.h"
#include "TrophyTestSupport.h"
#include "../Progress/ProgressTestSupport.h"

TEST(TrophyTest, OrdinalsFollowTheOrderOfCreation)
{
    auto a = MakeTrophy("a", "t", 1);
    auto b = MakeTrophy("b", "t", 1);
    EXPECT_EQ(b->Ordinal(), a->Ordinal() + 1);
    EXPECT_EQ(Trophy::WithOrdinal(b->Ordinal()), b.get());
    // The lookup of "A" finds the trophy made as "a", while an unknown name gives null.
    EXPECT_EQ(Trophy::Find(Name("A")), a.get()) << "names ignore case";
    EXPECT_EQ(Trophy::Find(Name("none")), nullptr);
}

TEST(TrophyTest, ATrophyOfNoLevelsIsCompleteFromTheStart)
{
    // With no levels to do, progress is already 1 and the complete text shows.
    auto trophy = MakeTrophy("free", "t", 0);
    EXPECT_TRUE(trophy->IsComplete());
    EXPECT_FLOAT_EQ(trophy->Progress(), 1.0f);
    EXPECT_EQ(trophy->Text(), "free won");
}

TEST(TrophyTest, TextAndProgressFollowTheLevelsDone)
{
    TempTree user;
    AccountManager accounts;
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    auto trophy = MakeTrophy("three", "t", 3);
    TrophyManager manager(accounts);
    EXPECT_EQ(trophy->Text(), "three to do (0/3)");
    EXPECT_FLOAT_EQ(trophy->Progress(), 0.0f);
    // Levels are marked under the task name "t" that the trophy follows; after two of three the
    // text gains "(2/3)" and progress is about 0.667.
    manager.MarkCompleted(Name("t"), Name("A"));
    manager.MarkCompleted(Name("t"), Name("B"));
    EXPECT_EQ(trophy->Text(), "three to do (2/3)");
    EXPECT_NEAR(trophy->Progress(), 2.0f / 3.0f, 1e-6);
    EXPECT_FALSE(trophy->IsComplete());
    manager.MarkCompleted(Name("t"), Name("C"));
    EXPECT_TRUE(trophy->IsComplete());
    EXPECT_EQ(trophy->Text(), "three won");
}

TEST(TrophyTest, ReadTakesTheFiveAttributes)
{
    AttributeContainer attributes;
    attributes.SetAttribute("name", "gold");
    attributes.SetAttribute("task_name", "combo_50");
    attributes.SetAttribute("num_levels", "5");
    attributes.SetAttribute("text_complete", "Done");
    attributes.SetAttribute("text_incomplete", "Not yet");
    const Trophy::Fields fields = Trophy::Read(attributes);
    EXPECT_EQ(fields.name, Name("gold"));
    EXPECT_EQ(fields.taskName, Name("combo_50"));
    EXPECT_EQ(fields.numLevels, 5);
    EXPECT_EQ(fields.textComplete, "Done");
    EXPECT_EQ(fields.textIncomplete, "Not yet");
    // An empty container reads as zero levels.
    EXPECT_EQ(Trophy::Read(AttributeContainer()).numLevels, 0);
}
