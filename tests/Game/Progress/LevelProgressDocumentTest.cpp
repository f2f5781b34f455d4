/*
 * Checks ParseLevelProgress and FormatLevelProgress, which convert a ProgressState to and from
 * LevelProgress XML. The tests cover the defaults a parse starts from, how attributes are read,
 * the fixed order of the written output, round trips, and the reset state after a failed parse.
 */
#include "Game/Progress/LevelProgressDocument.h"

#include <gtest/gtest.h>

namespace
{
// A failed parse marks the test failed but still returns the state.
ProgressState Parse(const std::string& text)
{
    ProgressState state;
    EXPECT_TRUE(ParseLevelProgress(text, state)) << text;
    return state;
}
} // namespace

// A level without a name is skipped. seenUnlocked is never taken from the file. completed="1"
// alone also yields unlocked and seenUnlocked, while seenCompleted, grade and score stay at false,
// 0 and 0.
TEST(LevelProgressDocument, ANamedLevelIsBuiltFromScratchAndSeenUnlockedIsNotRead)
{
    const ProgressState state = Parse(R"(<LevelProgress><levels>
        <level name="x" unlocked="1" seenUnlocked="1"/>
        <level name="y" completed="1"/>
        <level unlocked="1"/>
        </levels></LevelProgress>)");
    ASSERT_EQ(state.levels.size(), 2u) << "a level without a name is skipped";
    const LevelRecord& x = state.levels.at("x");
    EXPECT_TRUE(x.unlocked);
    EXPECT_FALSE(x.seenUnlocked);
    EXPECT_FALSE(x.completed);
    const LevelRecord& y = state.levels.at("y");
    EXPECT_TRUE(y.unlocked);
    EXPECT_TRUE(y.seenUnlocked);
    EXPECT_TRUE(y.completed);
    EXPECT_FALSE(y.seenCompleted);
    EXPECT_EQ(y.grade, 0);
    EXPECT_EQ(y.score, 0);
}

// Seven stages exist even when the document lists none.
TEST(LevelProgressDocument, AFileWithoutStagesStillHasSevenWithStageOneUnlocked)
{
    const ProgressState state = Parse("<LevelProgress/>");
    ASSERT_EQ(state.stages.size(), 7u);
    EXPECT_TRUE(state.stages[0].unlocked);
    for (size_t i = 1; i < 7; ++i)
        EXPECT_FALSE(state.stages[i].unlocked);
}

// Nine stage elements grow the list to nine. Stage 0 stays unlocked despite unlocked="0", and
// seen="7" counts as true.
TEST(LevelProgressDocument, StagesApplyOnlyTheAttributesPresentAndMayGrow)
{
    std::string text = "<LevelProgress><stages>";
    text += R"(<stage unlocked="0" seen="1"/><stage unlocked="1"/><stage seen="7"/>)";
    for (int i = 3; i < 9; ++i)
        text += "<stage/>";
    text += "</stages></LevelProgress>";
    const ProgressState state = Parse(text);
    ASSERT_EQ(state.stages.size(), 9u);
    EXPECT_TRUE(state.stages[0].unlocked) << "stage 1 is always unlocked";
    EXPECT_TRUE(state.stages[0].seen);
    EXPECT_TRUE(state.stages[1].unlocked);
    EXPECT_FALSE(state.stages[1].seen);
    EXPECT_TRUE(state.stages[2].seen) << "any non-zero integer is true";
}

// The grade is clamped to 0..4. The score reads like strtol, so "12abc" gives 12 and " -5" gives
// -5.
TEST(LevelProgressDocument, GradesAreClampedAndNumbersFollowTheCRules)
{
    const ProgressState state = Parse(R"(<LevelProgress><levels>
        <level name="high" completed="1" grade="9" score="12abc"/>
        <level name="low" completed="1" grade="-3" score=" -5"/>
        </levels></LevelProgress>)");
    EXPECT_EQ(state.levels.at("high").grade, 4);
    EXPECT_EQ(state.levels.at("high").score, 12);
    EXPECT_EQ(state.levels.at("low").grade, 0);
    EXPECT_EQ(state.levels.at("low").score, -5);
}

// Tutorials and songs without a name are skipped.
TEST(LevelProgressDocument, TutorialsAndSongsAreRead)
{
    const ProgressState state = Parse(R"(<LevelProgress>
        <tutorials><tutorial name="tutorial_level_beginner" completed="1"/><tutorial name="t2"/><tutorial/></tutorials>
        <unlockedSongs><unlockedSong name="song_a"/><unlockedSong name="song_b"/><unlockedSong/></unlockedSongs>
        </LevelProgress>)");
    ASSERT_EQ(state.tutorials.size(), 2u);
    EXPECT_TRUE(state.tutorials.at("tutorial_level_beginner").completed);
    EXPECT_FALSE(state.tutorials.at("t2").completed);
    EXPECT_EQ(state.unlockedSongs, (std::set<std::string>{"song_a", "song_b"}));
}

// The order is tutorials, stages, levels, songs, with a fixed attribute order inside level. A
// record whose name field is empty is not written, whatever its map key.
TEST(LevelProgressDocument, WritesTheElementsAndAttributesInTheirOrder)
{
    ProgressState state;
    state.stages[0].unlocked = true;
    state.tutorials["t"] = TutorialRecord{"t", true};
    state.levels["a"] = LevelRecord{"a", true, true, true, false, 3, 1200};
    state.levels["unnamed"] = LevelRecord{};
    state.unlockedSongs.insert("s");
    const std::string text = FormatLevelProgress(state);
    EXPECT_EQ(text.rfind("<LevelProgress>", 0), 0u) << "no XML declaration";
    const size_t tutorials = text.find("<tutorials>");
    const size_t stages = text.find("<stages>");
    const size_t levels = text.find("<levels>");
    const size_t songs = text.find("<unlockedSongs>");
    EXPECT_LT(tutorials, stages);
    EXPECT_LT(stages, levels);
    EXPECT_LT(levels, songs);
    EXPECT_NE(text.find(R"(<tutorial name="t" completed="1"/>)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(<stage unlocked="1" seen="0"/>)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(<level name="a" completed="1" grade="3" score="1200" seenCompleted="0" unlocked="1" )"
                        R"(seenUnlocked="1"/>)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"(<unlockedSong name="s"/>)"), std::string::npos) << text;
    EXPECT_EQ(text.find("unnamed"), std::string::npos) << "the key alone is no name";
}

// Names needing escapes and a score of INT_MAX survive a round trip.
TEST(LevelProgressDocument, WhatIsWrittenReadsBackTheSame)
{
    ProgressState state;
    state.stages[0] = StageRecord{true, true};
    state.stages[3] = StageRecord{true, false};
    state.tutorials["t&<\">"] = TutorialRecord{"t&<\">", true};
    state.levels["n&\"q"] = LevelRecord{"n&\"q", true, true, true, true, 4, 2147483647};
    state.levels["b"] = LevelRecord{"b", true, false, false, false, 0, 0};
    state.unlockedSongs = {"s1", "Zoë's song"};
    ProgressState read;
    ASSERT_TRUE(ParseLevelProgress(FormatLevelProgress(state), read));
    EXPECT_EQ(read, state);
}

// Each input fails with a non-empty reason. The state is reset even on failure: levels are cleared
// and stage 0 is left unlocked.
TEST(LevelProgressDocument, BytesThatAreNotADocumentFailWithTheReason)
{
    for (const char* text : {"", "<LevelProgress><levels>", "not xml at all <", "<!-- only a comment -->"})
    {
        ProgressState state;
        state.levels["left over"] = LevelRecord{};
        std::string error;
        EXPECT_FALSE(ParseLevelProgress(text, state, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_TRUE(state.levels.empty());
        EXPECT_TRUE(state.stages[0].unlocked);
    }
}
