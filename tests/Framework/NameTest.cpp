/*
 * Tests Name, a handle to interned text in which spellings that differ only in ASCII letter case
 * share one stored copy. That copy keeps the first spelling interned, and empty or null text gives
 * the empty name. The tests cover equality, Format, Find, ordering, hashing, interning from
 * several threads at once, and ReleaseTable. The table is shared by the whole test process, so the
 * first-spelling and Find checks hold only if no earlier test interned the same text.
 */
#include "Framework/Name.h"
#include "Framework/NameTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

TEST(NameTest, SameWordInOtherCaseIsTheSameNameWithFirstSpelling)
{
    const Name first("NameTestButtonClick");
    const Name upper("NAMETESTBUTTONCLICK");
    const Name lower(std::string("nametestbuttonclick"));
    EXPECT_EQ(first, upper);
    EXPECT_EQ(first, lower);
    // The first spelling interned wins, so upper reads back as "NameTestButtonClick".
    EXPECT_STREQ(upper.GetText(), "NameTestButtonClick");
    EXPECT_EQ(upper.GetText(), first.GetText()); // one canonical copy
}

TEST(NameTest, DifferentTextsAreDifferentNames)
{
    EXPECT_NE(Name("NameTestA"), Name("NameTestB"));
    // A trailing space is part of the text, so the two names differ.
    EXPECT_NE(Name("NameTestA"), Name("NameTestA "));
    // Only ASCII letters fold: '[' and '{' differ by the same bit as letters do.
    EXPECT_NE(Name("NameTest["), Name("NameTest{"));
}

TEST(NameTest, EmptyNameIsNull)
{
    const Name none;
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_FALSE(static_cast<bool>(none));
    EXPECT_STREQ(none.GetText(), "");
    EXPECT_EQ(Name(""), none);
    // A null char pointer is taken as empty text.
    EXPECT_EQ(Name(static_cast<const char*>(nullptr)), none);
    EXPECT_EQ(Name(std::string()), none);
    EXPECT_TRUE(Name("x").operator bool());
}

TEST(NameTest, FormatInternsTheFormattedText)
{
    // The formatted text is "NameTestSpot12_a", and it is interned like any other text, so a
    // lower-case spelling with a capital A matches it.
    EXPECT_EQ(Name::Format("NameTestSpot%d_%s", 12, "a"), Name("nametestspot12_A"));
    EXPECT_TRUE(Name::Format("%s", "").IsEmpty());
    // A 5000-character result checks that Format returns the whole formatted length.
    const std::string longText(5000, 'q');
    EXPECT_EQ(Name::Format("%s", longText.c_str()).GetString(), longText);
}

TEST(NameTest, FindDoesNotIntern)
{
    // The repeat at the end shows that this first Find left nothing behind in the table.
    EXPECT_TRUE(Name::Find("NameTestNeverInterned").IsEmpty());
    const Name made("NameTestInterned");
    EXPECT_EQ(Name::Find("nametestinterned"), made);
    EXPECT_TRUE(Name::Find("NameTestNeverInterned").IsEmpty());
}

TEST(NameTest, TextStopsAtNul)
{
    // The view is 16 characters with a NUL at index 11, and the name keeps only the 11 characters
    // before it.
    EXPECT_EQ(Name(std::string_view("NameTestNul\0tail", 16)), Name("NameTestNul"));
}

TEST(NameTest, OrderIsCaseInsensitiveTextOrder)
{
    std::map<Name, int> byName;
    byName[Name("NameTestBeta")] = 2;
    byName[Name("nametestalpha")] = 1;
    byName[Name("NAMETESTGAMMA")] = 3;
    byName[Name("NameTestALPHA")] = 4; // same key as "nametestalpha"
    // The two spellings of alpha collapse into one key, leaving 3 entries.
    ASSERT_EQ(byName.size(), 3u);
    std::vector<std::string> keys;
    for (const auto& [name, value] : byName)
    {
        keys.push_back(name.GetString());
    }
    // Keys come back in first spelling, so "nametestalpha" stays although "NameTestALPHA" was
    // assigned later; that assignment only replaced the value.
    EXPECT_EQ(keys, (std::vector<std::string>{"nametestalpha", "NameTestBeta", "NAMETESTGAMMA"}));
    EXPECT_EQ(byName[Name("nametestAlpha")], 4);
    EXPECT_LT(Name(), Name("a")); // the empty name sorts first
}

TEST(NameTest, WorksAsHashKey)
{
    std::unordered_map<Name, int> byName;
    byName[Name("NameTestHashKey")] = 7;
    EXPECT_EQ(byName.count(Name("NAMETESTHASHKEY")), 1u);
    EXPECT_EQ(byName.count(Name("NameTestOther")), 0u);
}

TEST(NameTest, ConcurrentInterningGivesOneHandlePerText)
{
    constexpr int kThreads = 8;
    constexpr int kTexts = 2000;
    // seen[t][i] holds the text pointer that thread t got for text index i.
    std::vector<std::vector<const char*>> seen(kThreads, std::vector<const char*>(kTexts));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back(
            [t, &seen]
            {
                // Each thread walks the texts in its own order and spelling.
                for (int i = 0; i < kTexts; ++i)
                {
                    // Even threads walk forward and odd threads backward, so they race on the same
                    // texts from both ends.
                    const int index = (t % 2 == 0) ? i : kTexts - 1 - i;
                    // Threads 0, 3 and 6 use the upper-case spelling and the rest use mixed case.
                    const Name name = (t % 3 == 0) ? Name::Format("NAMETESTTHREAD%d", index)
                                                   : Name::Format("NameTestThread%d", index);
                    seen[t][index] = name.GetText();
                }
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    std::set<const char*> distinct;
    for (int i = 0; i < kTexts; ++i)
    {
        for (int t = 1; t < kThreads; ++t)
        {
            // Each text gives the same pointer in every thread, whatever spelling raced to intern
            // it first.
            ASSERT_EQ(seen[t][i], seen[0][i]) << "text " << i;
        }
        distinct.insert(seen[0][i]);
        // A third spelling looked up after the threads finish still returns the stored pointer.
        EXPECT_EQ(Name::Format("nametestthread%d", i).GetText(), seen[0][i]);
    }
    // 2000 distinct pointers show that no two indices share an entry.
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kTexts));
}

TEST(NameTest, ReleaseTableStartsAfreshTable)
{
    // Run in a child process: releasing the table invalidates every name made so far.
    EXPECT_EXIT(
        {
            const Name before("NameTestReleased");
            Name::ReleaseTable();
            const Name after("NAMETESTRELEASED");
            std::exit(std::string(after.GetText()) == "NAMETESTRELEASED" && Name::GetTable().GetCount() == 1 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
