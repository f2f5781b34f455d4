/*
 * Checks NameTable, which keeps one copy of each text regardless of letter case. Hash folds
 * letters to upper case and runs h = c ^ (h * 31) from h = 0, wrapping at 32 bits. A text's first
 * slot in a table of 16 is its hash & 15, and texts with the same first slot each get a slot of
 * their own. The table doubles when an addition would bring it to three quarters full. Stored
 * copies stay at the same address through growth, and Intern and Find agree across threads.
 */
#include "Framework/NameTable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

TEST(NameTableTest, HashFoldsCaseAndFollowsTheRecurrence)
{
    // An empty text hashes to 0.
    EXPECT_EQ(NameTable::Hash(""), 0u);
    // From h = 0 a single letter hashes to itself in upper case: 'A' ^ 0.
    EXPECT_EQ(NameTable::Hash("a"), static_cast<uint32_t>('A'));
    // h = 'A'; h = 'B' ^ (h * 31); h = 'C' ^ (h * 31)
    const uint32_t ab = 'B' ^ ('A' * 31u);
    EXPECT_EQ(NameTable::Hash("abc"), 'C' ^ (ab * 31u));
    EXPECT_EQ(NameTable::Hash("KeyDown"), NameTable::Hash("KEYDOWN"));
    // 32-bit wrap-around of a long text matches unsigned arithmetic.
    uint32_t h = 'Z';
    for (int i = 1; i < 40; ++i)
    {
        h = 'Z' ^ (h * 31u);
    }
    EXPECT_EQ(NameTable::Hash(std::string(40, 'z')), h);
}

TEST(NameTableTest, RehashMultipliesAndFoldsInTheComplementedHighBits)
{
    const uint32_t h = 0x12345678u;
    EXPECT_EQ(NameTable::Rehash(h), (h * 1987u) ^ ~(h >> 8));
}

TEST(NameTableTest, FirstSpellingIsKept)
{
    NameTable table;
    // Intern returns the stored copy; later spellings return that same pointer, and the copy keeps
    // "KeyDown".
    const char* first = table.Intern("KeyDown");
    EXPECT_EQ(table.Intern("keydown"), first);
    EXPECT_STREQ(table.Intern("KEYDOWN"), "KeyDown");
    EXPECT_EQ(table.Find("kEyDoWn"), first);
    EXPECT_EQ(table.Find("KeyUp"), nullptr);
    // An empty text is not stored: null comes back and the count stays 1.
    EXPECT_EQ(table.Intern(""), nullptr);
    EXPECT_EQ(table.GetCount(), 1u);
}

TEST(NameTableTest, GrowsAtThreeQuartersAndKeepsEveryName)
{
    NameTable table;
    EXPECT_EQ(table.GetCapacity(), NameTable::kInitialCapacity);
    std::vector<const char*> texts;
    for (int i = 0; i < 11; ++i)
    {
        texts.push_back(table.Intern("name" + std::to_string(i)));
    }
    EXPECT_EQ(table.GetCapacity(), 16u); // (11 + 1) * 128 >= 16 * 96 only when adding the 12th
    // 12 is three quarters of 16, so this addition doubles the table to 32.
    texts.push_back(table.Intern("name11"));
    EXPECT_EQ(table.GetCapacity(), 32u);
    // 4096 × 3/4 = 3072 falls short of 5000, while 8192 × 3/4 = 6144 does not, so the table ends
    // at 8192.
    for (int i = 12; i < 5000; ++i)
    {
        texts.push_back(table.Intern("name" + std::to_string(i)));
    }
    EXPECT_EQ(table.GetCount(), 5000u);
    EXPECT_EQ(table.GetCapacity(), 8192u); // smallest power of two holding 5000 below three quarters
    for (int i = 0; i < 5000; ++i)
    {
        // Looking up the upper-case form returns the pointer from the first Intern, so no copy
        // moved while the table grew.
        const std::string text = "NAME" + std::to_string(i);
        ASSERT_EQ(table.Intern(text), texts[i]) << text;
        ASSERT_STREQ(texts[i], ("name" + std::to_string(i)).c_str());
    }
}

TEST(NameTableTest, CollidingHashesProbeToTheirOwnSlots)
{
    // Three texts whose hashes pick the same first slot of a fresh table.
    NameTable table;
    std::vector<std::string> sameSlot;
    for (int i = 0; sameSlot.size() < 3; ++i)
    {
        const std::string text = "t" + std::to_string(i);
        // The first slot in a fresh table of 16 is the hash & 15; this collects three texts that
        // all start at slot 5.
        if ((NameTable::Hash(text) & 15u) == 5u)
        {
            sameSlot.push_back(text);
        }
    }
    const char* a = table.Intern(sameSlot[0]);
    const char* b = table.Intern(sameSlot[1]);
    const char* c = table.Intern(sameSlot[2]);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_EQ(table.Find(sameSlot[0]), a);
    EXPECT_EQ(table.Find(sameSlot[1]), b);
    EXPECT_EQ(table.Find(sameSlot[2]), c);
}

TEST(NameTableTest, LongTextsOutgrowThePoolBlock)
{
    NameTable table;
    // One text larger than a whole pool block is still stored in full, between two short ones.
    const std::string huge(NameTable::kPoolBlockSize + 10, 'h');
    const char* small = table.Intern("small");
    const char* big = table.Intern(huge);
    const char* after = table.Intern("after");
    EXPECT_EQ(std::strlen(big), huge.size());
    EXPECT_STREQ(small, "small");
    EXPECT_STREQ(after, "after");
    // Many short texts span several pool blocks without moving earlier ones.
    std::vector<const char*> texts;
    // Ten thousand texts of about 25 characters fill several blocks; the loop after checks that
    // the earlier copies are still intact.
    for (int i = 0; i < 10000; ++i)
    {
        texts.push_back(table.Intern(std::string(20, 'x') + std::to_string(i)));
    }
    for (int i = 0; i < 10000; ++i)
    {
        ASSERT_EQ(std::string(texts[i]), std::string(20, 'x') + std::to_string(i));
    }
}

TEST(NameTableTest, MatchesNeedTheWholeTextInAnyCase)
{
    NameTable table;
    const char* stored = table.Intern("Abc");
    struct Case
    {
        std::string text;
        bool same;
    };
    const Case cases[] = {
        {"abc", true},
        {"ABC", true},
        {"aBc", true},
        {"ab", false},
        {"abcd", false},
        {"abd", false},
        {"Ab", false},
        {"", false},
        {std::string("Abc\0", 4), false}, // Find does not cut at a NUL; only interning does
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.Find(c.text) == stored, c.same) << c.text;
    EXPECT_EQ(table.Intern(std::string("aBC\0zz", 6)), stored) << "interning stops at the NUL";
    // Two texts of one length and one hash that are not the same word stay apart.
    std::string first;
    std::string second;
    // The search tries three-character texts until two that differ in their first character share
    // a hash; the loops stop once one pair is found.
    for (char a = '0'; a <= 'Z' && second.empty(); ++a)
        for (char b = '0'; b <= 'Z' && second.empty(); ++b)
            for (char c = '0'; c <= 'Z' && second.empty(); ++c)
            {
                const std::string other{static_cast<char>(a + 1), b, c};
                if (NameTable::Hash(std::string{a, '0', '0'}) == NameTable::Hash(other))
                {
                    first = std::string{a, '0', '0'};
                    second = other;
                }
            }
    ASSERT_FALSE(second.empty());
    const char* one = table.Intern(first);
    const char* two = table.Intern(second);
    EXPECT_NE(one, two);
    EXPECT_EQ(table.Find(first), one);
    EXPECT_EQ(table.Find(second), two);
    // "Abc", first and second; the failed Find calls and the Intern cut at the NUL added nothing.
    EXPECT_EQ(table.GetCount(), 3u);
}

TEST(NameTableTest, ThreadsInterningWhileItGrowsAgreeOnEveryText)
{
    // Threads intern and look up overlapping texts in their own order and spelling while the
    // table grows many times: each text gets one copy, which every thread sees.
    NameTable table;
    constexpr int kThreads = 4;
    constexpr int kTexts = 20000;
    std::vector<std::vector<const char*>> seen(kThreads, std::vector<const char*>(kTexts));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back(
            [&table, &seen, t]
            {
                for (int k = 0; k < kTexts; ++k)
                {
                    // 7919 shares no factor with 20000, so k * 7919 mod 20000 visits each index
                    // once; the t * 104729 term starts each thread at a different place.
                    const int i = (k * 7919 + t * 104729) % kTexts;
                    std::string text = "Grow." + std::to_string(i);
                    // Odd threads use upper case, so each text arrives in two spellings.
                    if (t % 2 == 1)
                    {
                        for (char& c : text)
                            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                    }
                    seen[t][i] = table.Intern(text);
                    const char* found = table.Find(text);
                    // Find right after Intern must return the same pointer even while other
                    // threads are growing the table.
                    ASSERT_EQ(found, seen[t][i]);
                }
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    // Both spellings of each text share one entry, so the count equals kTexts.
    EXPECT_EQ(table.GetCount(), static_cast<size_t>(kTexts));
    for (int i = 0; i < kTexts; ++i)
    {
        for (int t = 1; t < kThreads; ++t)
        {
            ASSERT_EQ(seen[t][i], seen[0][i]) << i;
        }
        // The stored spelling is whichever one was interned first, so it may be either case.
        ASSERT_TRUE(std::string(seen[0][i]) == "Grow." + std::to_string(i) ||
                    std::string(seen[0][i]) == "GROW." + std::to_string(i));
    }
}
