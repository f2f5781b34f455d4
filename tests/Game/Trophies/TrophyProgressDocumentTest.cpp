/*
 * Tests the text form of a TrophyProgressState. FormatTrophyProgress writes a state and
 * ParseTrophyProgress reads one back into an output state. On bad input ParseTrophyProgress
 * returns false, fills an optional error string and leaves the output equal to a default state.
 * Parsing also skips groups, tasks and trophies that lack the attributes they need.
 */
#include "Game/Trophies/TrophyProgressDocument.h"

#include <gtest/gtest.h>

TEST(TrophyProgressDocumentTest, AStateSurvivesWritingAndReading)
{
    TrophyProgressState state;
    state.seenTrophyScreen = true;
    // False entries and an empty group are included, so the round trip must keep both.
    state.groups[Name("combo_25")][Name("level_b")] = true;
    state.groups[Name("combo_25")][Name("level_a")] = false;
    // operator[] creates the group "grade_a" with no tasks.
    state.groups[Name("grade_a")];
    state.viewed[Name("gold")] = true;
    state.viewed[Name("silver")] = false;
    const std::string text = FormatTrophyProgress(state);
    EXPECT_EQ(text.find("<?xml"), std::string::npos) << "no declaration";
    TrophyProgressState read;
    ASSERT_TRUE(ParseTrophyProgress(text, read));
    EXPECT_EQ(read, state);
}

TEST(TrophyProgressDocumentTest, AbsentAttributesLeaveTheirEntriesOut)
{
    TrophyProgressState state;
    // Task "a" has no complete attribute, the second task has no name, the second group has no
    // name and trophy "x" has no viewed attribute, so all four are left out. Only group "t" with
    // task "b", and trophy "y", remain.
    ASSERT_TRUE(ParseTrophyProgress("<TrophyProgress><TrophyGroups><TrophyGroup name=\"t\">"
                                    "<TrophyTask name=\"a\"/><TrophyTask complete=\"1\"/>"
                                    "<TrophyTask name=\"b\" complete=\"1\"/></TrophyGroup><TrophyGroup/>"
                                    "</TrophyGroups><Trophies><Trophy name=\"x\"/><Trophy name=\"y\" viewed=\"1\"/>"
                                    "</Trophies></TrophyProgress>",
                                    state));
    // Without a seen attribute on the root, the flag stays false.
    EXPECT_FALSE(state.seenTrophyScreen);
    ASSERT_EQ(state.groups.size(), 1u);
    EXPECT_EQ(state.groups.at(Name("t")), (std::map<Name, bool>{{Name("b"), true}}));
    EXPECT_EQ(state.viewed, (std::map<Name, bool>{{Name("y"), true}}));
}

TEST(TrophyProgressDocumentTest, DamagedDocumentsAreRefusedWithAReason)
{
    // The seen flag is set before each parse, so the equality check below shows that a refused
    // parse resets the output instead of leaving it half-filled.
    for (const char* bytes : {"", "<TrophyProgress>", "not xml at all", "<Other/>"})
    {
        TrophyProgressState state;
        state.seenTrophyScreen = true;
        std::string error;
        EXPECT_FALSE(ParseTrophyProgress(bytes, state, &error)) << bytes;
        EXPECT_FALSE(error.empty()) << bytes;
        EXPECT_EQ(state, TrophyProgressState{}) << bytes;
    }
}
