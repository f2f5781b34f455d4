/*
 * Checks HighScoreTable, which keeps one <name>.uhst file in a directory, HighScoreTables, which
 * finds every table in a directory, and ParseHighScoreTable. Submit returns the entry's 1-based
 * rank, or -1 when it is not entered, and saves the table. Tests read results back through a fresh
 * Table() to check what reached the disk.
 */
#include "Game/Progress/HighScoreTable.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Base/Errors.h"
#include "Game/Progress/HighScoreFile.h"
#include "ProgressTestSupport.h"
#include "Support/LogCapture.h"

namespace
{
// Time defaults to 1000, so entries differ only by name and score unless a time is given.
HighScoreEntry Entry(const std::string& name, int64_t score, int64_t time = 1000)
{
    HighScoreEntry entry;
    entry.name = name;
    entry.score = score;
    entry.time = time;
    return entry;
}

std::vector<std::string> NamesOf(const HighScoreTable& table)
{
    std::vector<std::string> names;
    for (const HighScoreEntry& entry : table.GetEntries())
        names.push_back(entry.name);
    return names;
}

class HighScoreTableTest : public ::testing::Test
{
protected:
    // Each call builds a new table that reads the file, so results after Submit come from disk.
    HighScoreTable Table() { return HighScoreTable(user.Root(), "Normal"); }
    std::string File() { return ReadBytes(user.Path("Normal.uhst")); }

    TempTree user;
};
} // namespace

TEST_F(HighScoreTableTest, TheFileHasTheExactLineFormat)
{
    HighScoreTable table = Table();
    HighScoreEntry entry = Entry("Player", 1500, 1700000000);
    entry.extra["grade"] = "3";
    entry.extra["a"] = "x";
    // Extras follow the fixed attributes in key order, which puts a before grade.
    EXPECT_EQ(table.Submit(entry), 1);
    EXPECT_EQ(File(), "<highscorestable>\n"
                      "\t<score name=\"Player\" score=\"1500\" time=\"1700000000\" a=\"x\" grade=\"3\" />\n"
                      "</highscorestable>\n");
}

// An equal score by the same player returns -1 and is not saved, so the time stays 1.
TEST_F(HighScoreTableTest, TheSameScoreTwiceIsNotEnteredAgain)
{
    HighScoreTable table = Table();
    EXPECT_EQ(table.Submit(Entry("Ann", 100, 1)), 1);
    EXPECT_EQ(table.Submit(Entry("Ann", 100, 2)), -1);
    EXPECT_EQ(Table().GetEntryCount(), 1u);
    EXPECT_EQ(Table().GetEntries()[0].time, 1);
}

// Ann's 150 replaces her 100 and ranks first, giving Ann 150, Cat 140, Ben 120.
TEST_F(HighScoreTableTest, ABetterScoreReplacesThePlayersEntryAndIsSortedIn)
{
    HighScoreTable table = Table();
    table.Submit(Entry("Ann", 100));
    table.Submit(Entry("Ben", 120));
    table.Submit(Entry("Cat", 140));
    EXPECT_EQ(table.Submit(Entry("Ann", 150)), 1);
    EXPECT_EQ(NamesOf(Table()), (std::vector<std::string>{"Ann", "Cat", "Ben"}));
    EXPECT_EQ(Table().GetEntries()[0].score, 150);
}

// The scores are 100 to 109, so 50 would be 11th and returns -1. Middle ties P5 at 105 but has
// time 0, earlier than P5's 1000, so it follows 109, 108, 107, 106 and P5 at rank 6. P0's 100 then
// drops off, leaving P1 last.
TEST_F(HighScoreTableTest, AnEleventhEntryThatRanksLastFallsOff)
{
    HighScoreTable table = Table();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(table.Submit(Entry("P" + std::to_string(i), 100 + i)), 1);
    EXPECT_EQ(table.Submit(Entry("Late", 50)), -1);
    EXPECT_EQ(Table().GetEntryCount(), 10u);
    EXPECT_EQ(table.Submit(Entry("Middle", 105, 0)), 6) << "above 104, below the 105 made later";
    EXPECT_EQ(Table().GetEntries().back().name, "P1");
}

// Later shares Early's score with a later time, so it ranks first. Same2 matches Same1 in score
// and time, so it goes after it at rank 4.
TEST_F(HighScoreTableTest, EqualScoresRankTheLaterFirstAndOtherwiseKeepTheirOrder)
{
    HighScoreTable table = Table();
    table.Submit(Entry("Early", 100, 10));
    EXPECT_EQ(table.Submit(Entry("Later", 100, 20)), 1);
    table.Submit(Entry("Same1", 90, 5));
    EXPECT_EQ(table.Submit(Entry("Same2", 90, 5)), 4) << "equivalent entries keep their order";
    EXPECT_EQ(NamesOf(table), (std::vector<std::string>{"Later", "Early", "Same1", "Same2"}));
}

// The 100 loses to Ann's 200 and returns -1. The in-memory table drops the 50 entry, but the file
// is not rewritten.
TEST_F(HighScoreTableTest, ALowerEntryOfThePlayerIsDroppedEvenWhenABetterOneStays)
{
    // Two entries of one player can only come from an edited file.
    WriteBytes(user.Path("Normal.uhst"), "<highscorestable>\n\t<score name=\"Ann\" score=\"200\" time=\"1\" />\n"
                                         "\t<score name=\"Ann\" score=\"50\" time=\"1\" />\n</highscorestable>\n");
    const std::string before = File();
    HighScoreTable table = Table();
    EXPECT_EQ(table.Submit(Entry("Ann", 100)), -1);
    EXPECT_EQ(table.GetEntryCount(), 1u);
    EXPECT_EQ(File(), before) << "nothing is saved";
}

// Each entry stays on one line, so newlines number entries plus two, even for names holding tab,
// newline or CR. The markup characters are escaped, and all names read back unchanged.
TEST_F(HighScoreTableTest, AwkwardNamesAreWrittenAndReadBackUnchanged)
{
    HighScoreTable table = Table();
    const std::vector<std::string> names = {"A & B",     "say \"hi\"", "<tag>",    "Zoë",
                                            "tab\there", "two\nlines", "cr\rhere", "音楽"};
    for (size_t i = 0; i < names.size(); ++i)
        table.Submit(Entry(names[i], 100 - static_cast<int>(i)));
    const std::string file = File();
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), static_cast<long>(names.size()) + 2) << file;
    EXPECT_NE(file.find("name=\"A &amp; B\""), std::string::npos);
    EXPECT_NE(file.find("&quot;hi&quot;"), std::string::npos);
    EXPECT_NE(file.find("&lt;tag&gt;"), std::string::npos);
    EXPECT_NE(file.find("Zoë"), std::string::npos) << "UTF-8 as it is";
    EXPECT_EQ(NamesOf(Table()), names);
}

// Control characters and NUL are removed, and the invalid byte 0xFF becomes U+FFFD. The extra with
// a space in its key and the one named score are dropped.
TEST_F(HighScoreTableTest, ControlCharactersAndBrokenTextCannotBreakTheTable)
{
    HighScoreTable table = Table();
    HighScoreEntry entry = Entry(std::string("bell\a nul") + '\0' + " bad\xFF esc\x1B", 10);
    entry.extra["song"] = "x\x01y";
    entry.extra["bad key"] = "dropped";
    entry.extra["score"] = "would repeat an attribute";
    table.Submit(entry);
    const std::vector<HighScoreEntry> read = Table().GetEntries();
    ASSERT_EQ(read.size(), 1u) << File();
    EXPECT_EQ(read[0].name, "bell nul bad\xEF\xBF\xBD esc");
    EXPECT_EQ(read[0].extra, (std::map<std::string, std::string>{{"song", "xy"}}));
    EXPECT_EQ(read[0].score, 10);
}

// Unknown attributes go into extra. A missing name reads as "" and a missing time as 0, and extras
// survive the next save.
TEST_F(HighScoreTableTest, ReadingKeepsEveryOtherAttributeAndWritesItBack)
{
    WriteBytes(user.Path("Normal.uhst"),
               "<highscorestable>\n\t<score name=\"Ann\" score=\"300\" time=\"5\" mood=\"happy\" grade=\"2\" />\n"
               "\t<score score=\"10\"/>\n</highscorestable>\n");
    HighScoreTable table = Table();
    ASSERT_EQ(table.GetEntryCount(), 2u);
    EXPECT_EQ(table.GetEntries()[0].extra, (std::map<std::string, std::string>{{"grade", "2"}, {"mood", "happy"}}));
    EXPECT_EQ(table.GetEntries()[1].name, "");
    EXPECT_EQ(table.GetEntries()[1].time, 0);
    table.Submit(Entry("Ben", 20));
    EXPECT_NE(File().find("mood=\"happy\""), std::string::npos);
}

// Both values exceed the 32-bit range.
TEST_F(HighScoreTableTest, TimesAndScoresAreSixtyFourBit)
{
    HighScoreTable table = Table();
    table.Submit(Entry("Future", 5000000000, 4102444800));
    EXPECT_EQ(Table().GetEntries()[0].time, 4102444800);
    EXPECT_EQ(Table().GetEntries()[0].score, 5000000000);
}

// Rows are 1-based. Row 0, a row past the end and an unknown column all give "".
TEST_F(HighScoreTableTest, CellsGiveNameScoreDateAndExtras)
{
    HighScoreTable table = Table();
    HighScoreEntry entry = Entry("Ann", 1234, 86400 * 365);
    entry.extra["song"] = "song_a";
    table.Submit(entry);
    EXPECT_EQ(table.Cell(1, "Name"), "Ann");
    EXPECT_EQ(table.Cell(1, "Score"), "1234");
    EXPECT_EQ(table.Cell(1, "song"), "song_a");
    EXPECT_EQ(table.Cell(1, "grade"), "");
    EXPECT_FALSE(table.Cell(1, "Date").empty());
    EXPECT_EQ(table.Cell(0, "Name"), "");
    EXPECT_EQ(table.Cell(2, "Name"), "");
}

// The truncated file reads as an empty table and is logged as damaged. After Submit, its exact
// bytes survive in a Normal.uhst.bad-* file.
TEST_F(HighScoreTableTest, ADamagedTableIsKeptAsideBeforeItIsRewritten)
{
    const std::string damaged = "<highscorestable>\n\t<score name=\"Ann\" score=\"300\" time=\"5\" />\n\t<score na";
    WriteBytes(user.Path("Normal.uhst"), damaged);
    LogCapture log;
    HighScoreTable table = Table();
    EXPECT_EQ(table.GetEntryCount(), 0u);
    EXPECT_EQ(table.Submit(Entry("Ben", 20)), 1);
    std::string kept;
    for (const std::string& name : FolderEntries(user.Root()))
        if (name.rfind("Normal.uhst.bad-", 0) == 0)
            kept = name;
    ASSERT_FALSE(kept.empty()) << "the damaged table was not kept";
    EXPECT_EQ(ReadBytes(user.Path(kept)), damaged);
    EXPECT_NE(log.Text().find(user.Path("Normal.uhst") + " is damaged"), std::string::npos) << log.Text();
}

// The .uhst extension matches in any case, and a directory with that extension is ignored. The
// table name keeps the inner dot. A missing table is created on Submit, while an existing one
// saves back to the file it was read from.
TEST_F(HighScoreTableTest, TheTablesAreFoundByTheirFilesAndMadeWhenMissing)
{
    WriteBytes(user.Path("freeplay.easy.uhst"), "<highscorestable>\n</highscorestable>\n");
    WriteBytes(user.Path("Other.UHST"), "<highscorestable>\n\t<score name=\"X\" score=\"1\" time=\"1\" />\n"
                                        "</highscorestable>\n");
    std::filesystem::create_directories(user.Path("folder.uhst"));
    {
        HighScoreTables tables(user.Root());
        ASSERT_EQ(tables.GetTables().size(), 2u);
        EXPECT_EQ(tables.GetTables()[0].GetName(), "Other");
        EXPECT_EQ(tables.GetTables()[1].GetName(), "freeplay.easy");
        EXPECT_EQ(tables.Find("Normal"), nullptr);
        EXPECT_EQ(tables.Submit("Other", Entry("Y", 5)), 1);
        EXPECT_EQ(tables.Submit("Normal", Entry("Y", 5)), 1);
    }
    EXPECT_NE(ReadBytes(user.Path("Other.UHST")).find("\"Y\""), std::string::npos) << "saved where it was found";
    HighScoreTables again(user.Root());
    ASSERT_NE(again.Find("Normal"), nullptr);
    EXPECT_EQ(again.Find("Normal")->GetEntryCount(), 1u);
}

// xml_error names the document path in what().
TEST(HighScoreFile, BytesThatAreNotXmlThrowNamingTheDocument)
{
    try
    {
        ParseHighScoreTable("<highscorestable><score", "/some/Normal.uhst");
        FAIL() << "no error";
    }
    catch (const xml_error& error)
    {
        EXPECT_NE(std::string(error.what()).find("/some/Normal.uhst"), std::string::npos) << error.what();
    }
}

// The name "../escaped" writes nothing outside sub, and Save reports failure.
TEST_F(HighScoreTableTest, ATableNameNeverLeadsOutOfTheDirectory)
{
    HighScoreTable table(user.Path("sub"), "../escaped");
    std::filesystem::create_directories(user.Path("sub"));
    table.Submit(Entry("Ann", 1));
    EXPECT_FALSE(std::filesystem::exists(user.Path("escaped.uhst")));
    EXPECT_FALSE(table.Save());
}
