/*
 * Tests a cache that keeps one chart per content digest as a text file. Store turns a chart into
 * text with Format and writes it, through an injected writer when one is given, and Find and
 * FindFacts read the file back through Parse. PathOf names each file from the digest. Every kind
 * of damaged file must read as a miss and be replaced whole by the next Store. A failed write, or
 * a folder that cannot be made, makes Store return false.
 */
#include "Game/MyMusic/ChartCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "Platform/TempTree.h"

namespace
{
// Another digest is another content, so kDigest + 1 must miss. The file name is these 16 hex
// digits with the leading zero kept.
constexpr uint64_t kDigest = 0x0123456789abcdefull;

// The damage cases below match the exact text Format writes for this chart, such as "tempo 125\n"
// and "length 215.500", so any change here must be made there too.
CachedChart SomeChart()
{
    CachedChart chart;
    // The fields are title, file name, length in seconds, beats per minute and format, in the
    // order ExpectSame reads them.
    chart.facts = {"Space Debris", "debris.mod", 215.5, 125, "mod"};
    chart.levelName = "my_0123456789abcdef";
    chart.songName = "my_0123456789abcdef_song";
    chart.lines = {"my_0123456789abcdef_easy_bl", "my_0123456789abcdef_medium_bl", "my_0123456789abcdef_hard_bl"};
    chart.document =
        "<?xml version=\"1.0\"?>\n<resources><modulesong name=\"my_0123456789abcdef_song\"/></resources>\n";
    return chart;
}

// The length is compared with EXPECT_DOUBLE_EQ because it returns from text written to three
// decimals, so an exact match is not required.
void ExpectSame(const CachedChart& a, const CachedChart& b)
{
    EXPECT_EQ(a.facts.title, b.facts.title);
    EXPECT_EQ(a.facts.fileName, b.facts.fileName);
    EXPECT_DOUBLE_EQ(a.facts.lengthSeconds, b.facts.lengthSeconds);
    EXPECT_EQ(a.facts.beatsPerMinute, b.facts.beatsPerMinute);
    EXPECT_EQ(a.facts.format, b.facts.format);
    EXPECT_EQ(a.levelName, b.levelName);
    EXPECT_EQ(a.songName, b.songName);
    EXPECT_EQ(a.lines, b.lines);
    EXPECT_EQ(a.document, b.document);
}

TEST(ChartCacheTest, AStoredChartIsFoundAgain)
{
    TempTree tree;
    const ChartCache cache(tree.Path("music/.charts"));
    ASSERT_TRUE(cache.Store(kDigest, SomeChart()));
    const auto found = cache.Find(kDigest);
    ASSERT_TRUE(found);
    ExpectSame(*found, SomeChart());
    const auto facts = cache.FindFacts(kDigest);
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->title, "Space Debris");
    // The path is the cache folder joined to the hex digest with ".chart" added.
    EXPECT_EQ(cache.PathOf(kDigest), tree.Path("music/.charts/0123456789abcdef.chart"));
}

TEST(ChartCacheTest, AnotherContentIsAMiss)
{
    TempTree tree;
    const ChartCache cache(tree.Path("charts"));
    EXPECT_FALSE(cache.Find(kDigest));
    ASSERT_TRUE(cache.Store(kDigest, SomeChart()));
    // Storing one digest must not make a neighbouring digest hit, in either Find or FindFacts.
    EXPECT_FALSE(cache.Find(kDigest + 1));
    EXPECT_FALSE(cache.FindFacts(kDigest + 1));
}

TEST(ChartCacheTest, ATitleOverSeveralLinesIsKeptOnOne)
{
    CachedChart chart = SomeChart();
    // Each line break and carriage return becomes a space, so "two\nlines\r" reads back as "two
    // lines " with a trailing space, and the document after it is still read whole.
    chart.facts.title = "two\nlines\r";
    const auto read = ChartCache::Parse(ChartCache::Format(chart));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->facts.title, "two lines ");
    EXPECT_EQ(read->document, chart.document);
}

TEST(ChartCacheTest, AnEmptyTitleReadsBackEmpty)
{
    CachedChart chart = SomeChart();
    chart.facts.title.clear();
    const auto read = ChartCache::Parse(ChartCache::Format(chart));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->facts.title, "");
}

struct BrokenCase
{
    const char* name;
    std::string (*damage)(std::string text);
};

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    // Only the first match is replaced. If `from` is absent the text comes back unchanged, the
    // file stays valid, and the broken-file test fails at its Find.
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The first line of a kept chart whose version is the current one moved by offset.
std::string VersionLine(int offset)
{
    // With offset 0 this is the header Format writes, as the last test checks.
    return "zembrala chart " + std::to_string(ChartCache::kVersion + offset) + "\n";
}

// Each case breaks the stored file in one way: a wrong header or version, a cut, trailing bytes, a
// missing or renamed key, a bad number, an empty required field, or a document that is not XML or
// has another root.
const BrokenCase kBroken[] = {
    {"Empty", [](std::string) { return std::string(); }},
    {"NotOurs", [](std::string) { return std::string("<resources/>\n"); }},
    {"OlderVersion", [](std::string text) { return Replace(text, VersionLine(0), VersionLine(-1)); }},
    {"NewerVersion", [](std::string text) { return Replace(text, VersionLine(0), VersionLine(1)); }},
    {"CutShort", [](std::string text) { return text.substr(0, text.size() - 10); }},
    {"CutInTheHeader", [](std::string text) { return text.substr(0, 40); }},
    {"BytesAfter", [](std::string text) { return text + "more"; }},
    {"KeyMissing", [](std::string text) { return Replace(text, "tempo 125\n", ""); }},
    {"KeysSwapped", [](std::string text) { return Replace(text, "level ", "song! "); }},
    {"TempoNotANumber", [](std::string text) { return Replace(text, "tempo 125", "tempo fast"); }},
    {"NegativeLength", [](std::string text) { return Replace(text, "length 215.500", "length -3"); }},
    {"LengthNotANumber", [](std::string text) { return Replace(text, "length 215.500", "length 3:35"); }},
    {"NoLines",
     [](std::string text)
     {
         return Replace(text,
                        "lines my_0123456789abcdef_easy_bl my_0123456789abcdef_medium_bl my_0123456789abcdef_hard_bl\n",
                        "lines \n");
     }},
    {"NoLevelName", [](std::string text) { return Replace(text, "level my_0123456789abcdef\n", "level \n"); }},
    {"DocumentNotXml", [](std::string text) { return Replace(text, "<resources>", "<resources!"); }},
    {"DocumentOfAnotherRoot",
     [](std::string text)
     {
         text = Replace(text, "<resources>", "<resourcex>");
         return Replace(text, "</resources>", "</resourcex>");
     }},
};

class BrokenChartFileTest : public ::testing::TestWithParam<BrokenCase>
{
};

TEST_P(BrokenChartFileTest, IsAMissAndIsWrittenAgain)
{
    TempTree tree;
    const ChartCache cache(tree.Root());
    ASSERT_TRUE(cache.Store(kDigest, SomeChart()));
    // The cache lives at the tree's root, and the tree reads and writes paths relative to that
    // root, so the file name alone is enough.
    const std::string path = std::filesystem::path(cache.PathOf(kDigest)).filename().string();
    tree.Write(path, GetParam().damage(tree.Read(path)));
    EXPECT_FALSE(cache.Find(kDigest));
    // Storing again puts a whole file back.
    ASSERT_TRUE(cache.Store(kDigest, SomeChart()));
    const auto found = cache.Find(kDigest);
    ASSERT_TRUE(found);
    ExpectSame(*found, SomeChart());
}

INSTANTIATE_TEST_SUITE_P(Damage, BrokenChartFileTest, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChartCacheTest, AVersionChangeIsAMissForFactsToo)
{
    TempTree tree;
    const ChartCache cache(tree.Root());
    ASSERT_TRUE(cache.Store(kDigest, SomeChart()));
    const std::string name = std::filesystem::path(cache.PathOf(kDigest)).filename().string();
    tree.Write(name, Replace(tree.Read(name), VersionLine(0), VersionLine(5)));
    // A version five ahead must be refused by the facts-only read as well, not just by Find.
    EXPECT_FALSE(cache.FindFacts(kDigest));
}

TEST(ChartCacheTest, AFailedWriteIsReportedAndLeavesNoFile)
{
    TempTree tree;
    int attempts = 0;
    // The writer throws on every call. Store must turn that into false, call the writer only once,
    // and leave no file behind.
    const ChartCache cache(tree.Root(),
                           [&attempts](const std::string& path, std::string_view)
                           {
                               ++attempts;
                               throw std::runtime_error(path + ": the disk is full");
                           });
    EXPECT_FALSE(cache.Store(kDigest, SomeChart()));
    EXPECT_EQ(attempts, 1);
    EXPECT_FALSE(std::filesystem::exists(cache.PathOf(kDigest)));
    EXPECT_FALSE(cache.Find(kDigest));
}

TEST(ChartCacheTest, AFolderThatCannotBeMadeIsReported)
{
    TempTree tree;
    // A plain file sits where the cache folder's parent should be, so making the folder fails.
    tree.Write("blocked", "a file where the folder would go");
    const ChartCache cache(tree.Path("blocked/charts"));
    EXPECT_FALSE(cache.Store(kDigest, SomeChart()));
}

TEST(ChartCacheTest, TheWriterGetsTheFormattedText)
{
    TempTree tree;
    std::string written;
    const ChartCache cache(tree.Root(), [&written](const std::string&, std::string_view bytes) { written = bytes; });
    ASSERT_TRUE(cache.Store(kDigest, SomeChart()));
    EXPECT_EQ(written, ChartCache::Format(SomeChart()));
    // rfind with position 0 only matches at the start, so this checks that the text begins with
    // the version header.
    EXPECT_EQ(written.rfind("zembrala chart " + std::to_string(ChartCache::kVersion) + "\n", 0), 0u);
}
} // namespace
