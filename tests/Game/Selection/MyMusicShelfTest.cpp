/*
 * Tests MyMusicShelf, a paged list of folder entries drawn onto a scene layout that the shelf
 * finds by node name. The fixture builds that layout: numbered rows, each with "hilite" and
 * "problem" children, plus the two page buttons, all under one root. It then builds the shelf over
 * the root with the folder path and a callback that records each chosen path. Each test feeds
 * entries with SetEntries, then pages, clicks, chooses or attaches facts. It checks the shelf's
 * state, which nodes are visible, and how often the callback ran.
 */
#include "Game/Selection/MyMusicShelf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scene/SceneNode.h"

namespace
{
// Returns the node to the caller, who owns it. With a parent it is placed below that parent, so
// the shelf's name lookups from the root reach it.
std::unique_ptr<SceneNode> MakeNode(const std::string& name, SceneNode* parent)
{
    auto node = std::make_unique<SceneNode>();
    node->SetNodeName(Name(name));
    if (parent != nullptr)
        node->SetParent(parent);
    return node;
}

// The layout's shelf: its rows, each with a "hilite", and the page buttons.
class MyMusicShelfTest : public ::testing::Test
{
protected:
    // Rows are named from 1, up to my_row_kRows. Hilites and marks start hidden, so any visible
    // one was shown by the shelf. The callback appends each chosen entry's path, so the tests can
    // count how many choices were made.
    MyMusicShelfTest()
    {
        for (int i = 0; i < MyMusicShelf::kRows; ++i)
        {
            rows.push_back(MakeNode("my_row_" + std::to_string(i + 1), root.get()));
            hilites.push_back(MakeNode("hilite", rows.back().get()));
            hilites.back()->SetVisible(false);
            marks.push_back(MakeNode("problem", rows.back().get()));
            marks.back()->SetVisible(false);
        }
        previous = MakeNode("MyPrevButton", root.get());
        next = MakeNode("MyNextButton", root.get());
        shelf = std::make_unique<MyMusicShelf>(root.get(), "/home/p/music",
                                               [this](const ShelfEntry& entry) { chosen.push_back(entry.path); });
    }

    // Builds entries song0.mod up to song{count-1}.mod. Each path lies under the folder given to
    // the shelf, so the paths passed to Choose and SetFacts match them.
    static std::vector<ShelfEntry> Entries(int count)
    {
        std::vector<ShelfEntry> list;
        for (int i = 0; i < count; ++i)
        {
            ShelfEntry entry;
            entry.fileName = "song" + std::to_string(i) + ".mod";
            entry.path = "/home/p/music/" + entry.fileName;
            list.push_back(entry);
        }
        return list;
    }

    // Reads only each row's own visible flag. Rows past the last entry on a page are the ones
    // expected hidden.
    int VisibleRows() const
    {
        int count = 0;
        for (const auto& row : rows)
            count += row->GetLocal().visible ? 1 : 0;
        return count;
    }

    // A whole left click: enter, press, release, then leave. The leave makes a hilite that is
    // still visible afterwards come from the selection alone.
    void Click(int row)
    {
        SceneNode* node = rows[static_cast<size_t>(row)].get();
        node->mouseEnter(node, {});
        node->mouseDown(node, {}, MouseButton::Left);
        node->mouseUp(node, {}, MouseButton::Left);
        // The pointer moves on: a hovered row would show its hilite anyway.
        node->mouseLeave(node, {});
    }

    // The shelf is declared last, so it is destroyed first, before the nodes it was built over.
    // The root goes last.
    std::unique_ptr<SceneNode> root = MakeNode("my_music", nullptr);
    std::vector<std::unique_ptr<SceneNode>> rows;
    std::vector<std::unique_ptr<SceneNode>> hilites;
    std::vector<std::unique_ptr<SceneNode>> marks;
    std::unique_ptr<SceneNode> previous;
    std::unique_ptr<SceneNode> next;
    std::unique_ptr<MyMusicShelf> shelf;
    std::vector<std::string> chosen;
};

// With 14 entries and 6 rows visible on a full page, the pages hold 6, 6 and 2 entries, so the
// page count is 3 and the last page (index 2) shows 2 rows. The previous button shows only off the
// first page and the next button only off the last. Paging past either end clamps.
TEST_F(MyMusicShelfTest, ShowsAPageOfRowsAndTheButtonsThatLeadOn)
{
    shelf->SetEntries(Entries(14));
    EXPECT_EQ(shelf->GetPageCount(), 3);
    EXPECT_EQ(VisibleRows(), 6);
    EXPECT_FALSE(previous->GetLocal().visible);
    EXPECT_TRUE(next->GetLocal().visible);
    shelf->NextPage();
    shelf->NextPage();
    EXPECT_EQ(shelf->GetPage(), 2);
    EXPECT_EQ(VisibleRows(), 2);
    EXPECT_TRUE(previous->GetLocal().visible);
    EXPECT_FALSE(next->GetLocal().visible);
    // Past the last page stays on it.
    shelf->NextPage();
    EXPECT_EQ(shelf->GetPage(), 2);
    shelf->ShowPage(-4);
    EXPECT_EQ(shelf->GetPage(), 0);
}

// An empty list still counts as one page, with no rows, no page buttons and no selection.
// EmptyText puts the folder on a line of its own between the two sentences.
TEST_F(MyMusicShelfTest, AnEmptyFolderShowsNoRowsAndNoPageButtons)
{
    shelf->SetEntries({});
    EXPECT_EQ(shelf->GetPageCount(), 1);
    EXPECT_EQ(VisibleRows(), 0);
    EXPECT_FALSE(previous->GetLocal().visible);
    EXPECT_FALSE(next->GetLocal().visible);
    EXPECT_EQ(shelf->GetSelected(), nullptr);
    EXPECT_EQ(MyMusicShelf::EmptyText("/home/p/music"),
              "Put tracker modules in\n/home/p/music\nor drop them onto this window.");
}

// With 9 entries, page 1 holds entries 6 to 8, so row 1 there is entry 7, song7.mod. Clicking the
// selected row again does not call the callback a second time. The hilite shows only while the
// page holding the selection is on screen.
TEST_F(MyMusicShelfTest, AClickedRowChoosesTheEntryOfItsPageOnce)
{
    shelf->SetEntries(Entries(9));
    shelf->NextPage();
    Click(1);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], "/home/p/music/song7.mod");
    ASSERT_NE(shelf->GetSelected(), nullptr);
    EXPECT_EQ(shelf->GetSelected()->fileName, "song7.mod");
    EXPECT_TRUE(hilites[1]->GetLocal().visible);
    // The careless player clicks it again: it is chosen already.
    Click(1);
    EXPECT_EQ(chosen.size(), 1u);
    // Another page does not show the selection; coming back does.
    shelf->PreviousPage();
    EXPECT_FALSE(hilites[1]->GetLocal().visible);
    shelf->NextPage();
    EXPECT_TRUE(hilites[1]->GetLocal().visible);
}

// Entry 13 of 20 lies on page 13 / 6 = 2, in row 13 - 12 = 1, so hilites[1] lights. Choose also
// calls the callback. A path not in the list returns false and calls nothing.
TEST_F(MyMusicShelfTest, ChoosingAPathTurnsToItsPage)
{
    shelf->SetEntries(Entries(20));
    EXPECT_TRUE(shelf->Choose("/home/p/music/song13.mod"));
    EXPECT_EQ(shelf->GetPage(), 2);
    EXPECT_TRUE(hilites[1]->GetLocal().visible);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_FALSE(shelf->Choose("/elsewhere/song13.mod"));
    EXPECT_EQ(chosen.size(), 1u);
}

// Setting entries again clears the selection and its hilite, even when the list is identical.
TEST_F(MyMusicShelfTest, ListingAgainForgetsTheSelection)
{
    shelf->SetEntries(Entries(3));
    Click(0);
    shelf->SetEntries(Entries(3));
    EXPECT_EQ(shelf->GetSelected(), nullptr);
    EXPECT_FALSE(hilites[0]->GetLocal().visible);
}

// Facts and problems are matched to entries by path. Facts stay empty until set. A problem shows
// that row's "problem" mark, and later facts for the same path clear the problem and hide the
// mark.
TEST_F(MyMusicShelfTest, FactsAndProblemsLandOnTheirEntry)
{
    shelf->SetEntries(Entries(2));
    shelf->SetFacts("/home/p/music/song1.mod", ChartFacts{"Title", "song1.mod", 90.0, 120, "mod"});
    EXPECT_EQ(shelf->GetEntries()[1].Title(), "Title");
    EXPECT_FALSE(shelf->GetEntries()[0].facts);
    shelf->SetProblem("/home/p/music/song0.mod", "song0.mod: no notes");
    EXPECT_EQ(shelf->GetEntries()[0].problem, "song0.mod: no notes");
    EXPECT_TRUE(marks[0]->GetLocal().visible);
    EXPECT_FALSE(marks[1]->GetLocal().visible);
    // Charted after all (the file changed): the problem goes.
    shelf->SetFacts("/home/p/music/song0.mod", ChartFacts{"Fixed", "song0.mod", 1.0, 100, "xm"});
    EXPECT_TRUE(shelf->GetEntries()[0].problem.empty());
    EXPECT_FALSE(marks[0]->GetLocal().visible);
}

// Problems already present in the entries passed to SetEntries show their marks immediately.
TEST_F(MyMusicShelfTest, AFileThatCouldNotBeReadIsMarkedFromTheStart)
{
    std::vector<ShelfEntry> list = Entries(2);
    list[1].problem = "song1.mod: the file cannot be read";
    shelf->SetEntries(list);
    EXPECT_FALSE(marks[0]->GetLocal().visible);
    EXPECT_TRUE(marks[1]->GetLocal().visible);
}

// RowTitle cuts a 60-character title to kTitleLength, ending in "...", while a title of exactly
// kTitleLength is kept whole. Non-ASCII bytes and control characters leave at most a single space
// between words, and surrounding blanks are trimmed. A title with nothing printable left falls
// back to the file name.
TEST(MyMusicShelfRowTest, ATitleIsCutToFitAndKeptToPrintableCharacters)
{
    ShelfEntry entry;
    entry.fileName = "f.mod";
    entry.facts = ChartFacts{std::string(60, 'x'), "f.mod", 1.0, 1, "mod"};
    const std::string cut = MyMusicShelf::RowTitle(entry);
    EXPECT_EQ(cut.size(), MyMusicShelf::kTitleLength);
    EXPECT_EQ(cut.substr(cut.size() - 3), "...");
    entry.facts->title = "Caf\xC3\xA9\tnoir \xC3\xBF\xC3\xBF";
    EXPECT_EQ(MyMusicShelf::RowTitle(entry), "Caf noir");
    entry.facts->title = "  spaced \n\n out  ";
    EXPECT_EQ(MyMusicShelf::RowTitle(entry), "spaced out");
    // Nothing printable: the file name stands in.
    entry.facts->title = "\xC3\xBF\xC3\xBF";
    EXPECT_EQ(MyMusicShelf::RowTitle(entry), "f.mod");
    entry.facts->title = std::string(MyMusicShelf::kTitleLength, 'y');
    EXPECT_EQ(MyMusicShelf::RowTitle(entry), entry.facts->title);
}
} // namespace
