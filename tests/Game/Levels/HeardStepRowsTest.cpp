/*
 * Round-trips the text form of heard step rows, where each run of rows spaced exactly one beat
 * apart is written as start+count, and checks that malformed text is rejected.
 */
#include "Game/Levels/HeardStepRows.h"

#include <gtest/gtest.h>

TEST(HeardStepRows, RunsOfStepsOneBeatApartReadBackAsTheyWere)
{
    struct Case
    {
        std::vector<int> rows;
        int rowsPerBeat;
        const char* text;
    };
    const Case cases[] = {
        {{}, 4, ""},     {{0, 4, 8}, 4, "0+3"}, {{0, 4, 20, 24, 28}, 4, "0+2 20+3"}, {{6, 14, 15}, 8, "6+2 15+1"},
        {{3}, 1, "3+1"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(FormatHeardStepRows(c.rows, c.rowsPerBeat), c.text);
        // read starts non-empty to show that a successful parse replaces its contents rather than
        // appending.
        std::vector<int> read{99};
        EXPECT_TRUE(ParseHeardStepRows(c.text, c.rowsPerBeat, read)) << c.text;
        EXPECT_EQ(read, c.rows) << c.text;
    }
}

TEST(HeardStepRows, TextThatIsNoRisingRunsIsRefusedWhole)
{
    for (const char* text :
         {"x", "0+", "+3", "0+0", "4+2 0+1", "0+2 4+1", "-4+1", "0+2,8+1", "0+2000000", "2147483000+1000"})
    {
        // A refused parse leaves the output empty, never partly filled.
        std::vector<int> rows{1};
        EXPECT_FALSE(ParseHeardStepRows(text, 4, rows)) << text;
        EXPECT_TRUE(rows.empty()) << text;
    }
}
