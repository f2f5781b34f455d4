// The high-score screen on the built data: the city tour's table first, each player once with
// the grade badge; the free-play tables by difficulty with their songs; missing tables empty.
#include "Game/Menus/HighScoresMode.h"

#include "../MenuScreenFixture.h"
#include "Framework/LookupText.h"
#include "Game/Progress/HighScoreTable.h"
#include "Game/Progress/ProgressTestSupport.h"
#include "Scene/AnimatedSpriteNode.h"
#include "Scene/RadioButtonNode.h"
#include "Scene/TextSpriteNode.h"

namespace
{
class HighScoresModeTest : public MenuScreenFixture
{
protected:
    // Entries go through HighScoreTables into the test's user directory, so the screen reads them
    // in its own format; the optional key and value go into the entry's extra map, which these
    // tests use for grade and song.
    void Submit(const std::string& table, const std::string& name, int64_t score, const std::string& key = {},
                const std::string& value = {})
    {
        HighScoreEntry entry;
        entry.name = name;
        entry.score = score;
        // The time rises with the score, so entries with different scores get different times.
        entry.time = 1700000000 + score;
        if (!key.empty())
            entry.extra[key] = value;
        HighScoreTables(user.Root()).Submit(table, entry);
    }
    void Open() { Push(std::make_unique<HighScoresMode>(Services(), user.Root())); }
    HighScoresMode* Screen() const { return TopAs<HighScoresMode>(); }
    std::string Cell(SceneNode* view, const char* prefix, int row) const
    {
        auto* text = FindNodeAs<TextSpriteNode>(view, prefix + std::to_string(row));
        return text != nullptr ? text->GetText() : "<none>";
    }
};

TEST_F(HighScoresModeTest, TheCityTourTableComesFirstWithRanksAndGrades)
{
    Submit("Normal", "Ann", 5000, "grade", "4");
    Submit("Normal", "Bo", 3000, "grade", "1");
    Submit("Normal", "Cy", 1000);
    Open();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(Screen()->IsFreePlayShown());
    EXPECT_EQ(Screen()->GetShownTable(), "Normal");
    EXPECT_TRUE(NodeAs<RadioButtonNode>("CityButton")->IsChecked());
    EXPECT_TRUE(Screen()->GetNormalNode()->GetLocal().visible);
    EXPECT_FALSE(Screen()->GetFreePlayNode()->GetLocal().visible);
    // Rank labels 1 to 10 sit on the layout node, not on the table view, and are numbered even
    // though only three entries exist.
    for (int row = 1; row <= 10; ++row)
        EXPECT_EQ(Cell(Screen()->GetLayoutNode(), "text_rank_", row), std::to_string(row));
    SceneNode* view = Screen()->GetNormalNode();
    const struct
    {
        const char* name;
        const char* score;
        int grade; // -1: no badge
    } rows[] = {{"Ann", "5000", 4}, {"Bo", "3000", 1}, {"Cy", "1000", -1}, {"", "", -1}};
    for (int row = 1; row <= 4; ++row)
    {
        const auto& expected = rows[row - 1];
        EXPECT_EQ(Cell(view, "text_name_", row), expected.name) << row;
        EXPECT_EQ(Cell(view, "text_scores_", row), expected.score) << row;
        auto* grade = FindNodeAs<AnimatedSpriteNode>(view, "grade_" + std::to_string(row));
        ASSERT_NE(grade, nullptr);
        // The badge shows only for an entry with a grade, and its frame is that grade, e.g. Ann's
        // "4" gives frame 4.
        EXPECT_EQ(grade->GetLocal().visible, expected.grade >= 0) << row;
        if (expected.grade >= 0)
        {
            EXPECT_EQ(grade->GetFrame(), expected.grade) << row;
        }
    }
}

TEST_F(HighScoresModeTest, APlayerListedTwiceInTheCityTourIsShownOnce)
{
    // Two entries of one name are left by files of older versions or edited by hand.
    const std::string path = user.Root() + "/Normal.uhst";
    // The file is written directly because Submit would not leave the same name twice; the second
    // Ann entry is not shown, so Cy moves up to row 3 with 600 and the grade 0 frame, and row 4
    // stays empty.
    WriteBytes(path, "<highscorestable>\n"
                     "\t<score name=\"Ann\" score=\"900\" time=\"3\" grade=\"3\" />\n"
                     "\t<score name=\"Bo\" score=\"800\" time=\"2\" grade=\"2\" />\n"
                     "\t<score name=\"Ann\" score=\"700\" time=\"1\" grade=\"1\" />\n"
                     "\t<score name=\"Cy\" score=\"600\" time=\"1\" grade=\"0\" />\n"
                     "</highscorestable>\n");
    Open();
    SceneNode* view = Screen()->GetNormalNode();
    EXPECT_EQ(Cell(view, "text_name_", 1), "Ann");
    EXPECT_EQ(Cell(view, "text_name_", 2), "Bo");
    EXPECT_EQ(Cell(view, "text_name_", 3), "Cy");
    EXPECT_EQ(Cell(view, "text_scores_", 3), "600");
    EXPECT_EQ(FindNodeAs<AnimatedSpriteNode>(view, "grade_3")->GetFrame(), 0);
    EXPECT_EQ(Cell(view, "text_name_", 4), "");
    EXPECT_FALSE(FindNode(view, "grade_4")->GetLocal().visible);
}

TEST_F(HighScoresModeTest, FreePlayShowsEachDifficultyWithItsSongs)
{
    // A screen is pushed below so that the menu button has somewhere to return to.
    PushScreenBelow();
    Submit("freeplay.easy", "Ann", 700, "song", "song_midnight_taxi");
    // A name with a non-ASCII letter must be shown unchanged.
    Submit("freeplay.hard", "Zo\u00eb", 900, "song", "song_neon_avenue");
    Open();
    Send("FreePlayButton", "RadioButtonClick");
    ASSERT_TRUE(Screen()->IsFreePlayShown());
    // Switching to free play opens on the easy table.
    EXPECT_EQ(Screen()->GetShownTable(), "freeplay.easy");
    EXPECT_TRUE(Screen()->GetFreePlayNode()->GetLocal().visible);
    EXPECT_FALSE(Screen()->GetNormalNode()->GetLocal().visible);
    SceneNode* view = Screen()->GetFreePlayNode();
    EXPECT_EQ(Cell(view, "text_name_", 1), "Ann");
    EXPECT_EQ(Cell(view, "text_scores_", 1), "700");
    // The song column shows the text looked up for "song." followed by the song key stored in the
    // entry.
    EXPECT_EQ(Cell(view, "song_name_", 1), LookupText("song.song_midnight_taxi"));
    EXPECT_EQ(Cell(view, "text_name_", 2), "");
    const struct
    {
        const char* button;
        const char* table;
        const char* first;
    } views[] = {{"MediumButton", "freeplay.medium", ""},
                 {"HardButton", "freeplay.hard", "Zo\u00eb"},
                 {"EasyButton", "freeplay.easy", "Ann"}};
    // The view node is fetched once and read after each switch, so one node is refilled for every
    // difficulty; medium has no entries, so its first row is empty.
    for (const auto& v : views)
    {
        Send(v.button, "RadioButtonClick");
        EXPECT_EQ(Screen()->GetShownTable(), v.table);
        EXPECT_EQ(Cell(view, "text_name_", 1), v.first) << v.table;
    }
    // Back to the city tour; the difficulty buttons do nothing there.
    Send("CityButton", "RadioButtonClick");
    EXPECT_EQ(Screen()->GetShownTable(), "Normal");
    Send("HardButton", "RadioButtonClick");
    EXPECT_EQ(Screen()->GetShownTable(), "Normal");
    // The menu button leaves through a fade, so Settle runs it out before the stack is checked.
    Click("button_menu");
    Settle();
    EXPECT_TRUE(IsBackOnTheScreenBelow());
}
} // namespace
