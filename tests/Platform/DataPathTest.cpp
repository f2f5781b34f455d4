/*
 * Checks the DataPath helpers by their results. Normalize turns backslashes into forward slashes
 * and drops empty and "." segments, and it refuses absolute paths and any ".." segment. IsInside
 * compares whole folder names without regard to case. The Resolve calls find real entries on disk
 * case-insensitively, and RelativeTo strips a folder prefix.
 */
#include "Platform/DataPath.h"

#include <gtest/gtest.h>

#include "Platform/TempTree.h"

using namespace Kestrum;

TEST(DataPathTest, Normalize)
{
    struct Case
    {
        const char* text;
        bool accepted;
        const char* normalized;
    };
    // Only a segment that is exactly ".." is refused, so "..b" and "c.." pass unchanged. A
    // trailing separator is dropped: "config\\beatlines\\" becomes "config/beatlines".
    const Case cases[] = {
        {"", true, ""},
        {"config\\beatlines\\", true, "config/beatlines"},
        {"./a//b/./c", true, "a/b/c"},
        {"a/..b/c..", true, "a/..b/c.."},
        {"/etc", false, ""},
        {"\\etc", false, ""},
        {"..", false, ""},
        {"a/../b", false, ""},
        {"a\\..\\..\\b", false, ""},
    };
    for (const Case& c : cases)
    {
        std::string normalized;
        EXPECT_EQ(DataPath::Normalize(c.text, normalized), c.accepted) << c.text;
        // The output is compared only for accepted input; for refused input the test makes no
        // claim about what normalized holds.
        if (c.accepted)
        {
            EXPECT_EQ(normalized, c.normalized) << c.text;
        }
    }
}

TEST(DataPathTest, IsInsideComparesWholeFolders)
{
    EXPECT_TRUE(DataPath::IsInside("config/beatlines", "config/beatlines"));
    EXPECT_TRUE(DataPath::IsInside("Config/BeatLines/old", "config/beatlines"));
    // "beatlines2" shares the prefix text but is another folder, so it is outside. The next line
    // shows that argument order matters: a parent is not inside its child.
    EXPECT_FALSE(DataPath::IsInside("config/beatlines2", "config/beatlines"));
    EXPECT_FALSE(DataPath::IsInside("config", "config/beatlines"));
}

TEST(DataPathTest, ResolvesWithoutRegardToCase)
{
    TempTree tree;
    tree.Write("Fonts/Title.TTF", "x");
    std::string found;
    // TempTree writes the file in mixed case. The lower-case query must still find it and report
    // the path as it is spelled on disk.
    ASSERT_TRUE(DataPath::ResolveFile(tree.Root(), "fonts/title.ttf", found));
    EXPECT_EQ(found, tree.Path("Fonts/Title.TTF"));
    EXPECT_FALSE(DataPath::ResolveFile(tree.Root(), "fonts", found)) << "a folder is not a file";
    EXPECT_FALSE(DataPath::ResolveFile(tree.Root(), "fonts/missing.ttf", found));
    ASSERT_TRUE(DataPath::ResolveDirectory(tree.Root(), "FONTS", found));
    EXPECT_EQ(found, tree.Path("Fonts"));
}

TEST(DataPathTest, RelativeTo)
{
    std::string relative;
    ASSERT_TRUE(DataPath::RelativeTo("/data/game/a/b.xml", "/data/game/", relative));
    EXPECT_EQ(relative, "a/b.xml");
    // "/data/gamer" starts with the text "/data/game" but is a different folder, so it is refused.
    // The base itself is refused too, so a path must lie strictly below it.
    EXPECT_FALSE(DataPath::RelativeTo("/data/gamer/b.xml", "/data/game", relative));
    EXPECT_FALSE(DataPath::RelativeTo("/data/game", "/data/game", relative));
}
