/*
 * These tests check MusicFolder, which lists a music folder against a chart cache and imports
 * files into it. List reads each visible file, looks up its digest in the cache and returns
 * ShelfEntry rows sorted by title and then file name. A file that cannot be read is listed with
 * its error as the problem. Import copies a file in under its own name, or under the next free
 * numbered name. It reuses a copy that already has the same bytes, and takes a file already inside
 * the folder as it is.
 */
#include "Game/MyMusic/MusicFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Base/ContentDigest.h"
#include "Game/MyMusic/SongFile.h"
#include "Platform/TempTree.h"

namespace
{
uint64_t DigestOf(const std::string& bytes)
{
    // This is the same digest the folder looks up in the cache, so a chart stored under
    // DigestOf(bytes) matches the file holding those bytes.
    return ContentDigest().Add(bytes.data(), bytes.size()).GetValue();
}

CachedChart ChartTitled(const std::string& title, double seconds, int tempo)
{
    // Only the facts vary; the other fields are fixed, since the listing tests read nothing but
    // the facts.
    CachedChart chart;
    chart.facts = {title, "x", seconds, tempo, "xm"};
    chart.levelName = "my_level";
    chart.songName = "my_level_song";
    chart.lines = {"my_level_easy_bl"};
    chart.document = "<resources><modulesong name=\"my_level_song\"/></resources>";
    return chart;
}

struct Fixture
{
    // The tree is declared first so that the folder and cache initialisers can use its paths; the
    // cache sits inside the music folder.
    TempTree tree;
    MusicFolder folder{tree.Path("music")};
    ChartCache cache{tree.Path("music/.charts")};
};

TEST(MusicFolderTest, AMissingFolderListsNothing)
{
    Fixture f;
    // Nothing was written, so the music folder does not exist at all.
    EXPECT_TRUE(f.folder.List(f.cache).empty());
}

TEST(MusicFolderTest, ListsFilesByTitleThenFileNameSkippingHiddenOnesAndFolders)
{
    Fixture f;
    f.tree.Write("music/zz.mod", "zz bytes");
    f.tree.Write("music/b.xm", "b bytes");
    f.tree.Write("music/a.it", "a bytes");
    f.tree.Write("music/.hidden.mod", "hidden");
    f.tree.Write("music/sub/inner.mod", "inner");
    // Charted: known by its title, which sorts it first whatever its file name.
    ASSERT_TRUE(f.cache.Store(DigestOf("zz bytes"), ChartTitled("A Song", 61.4, 140)));
    // Three entries: the leading-dot file and the file inside the sub-folder are both left out.
    const std::vector<ShelfEntry> list = f.folder.List(f.cache);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].fileName, "zz.mod");
    EXPECT_EQ(list[0].Title(), "A Song");
    // 61.4 seconds is shown as "1:01".
    EXPECT_EQ(list[0].Length(), "1:01");
    EXPECT_EQ(list[0].Tempo(), "140 BPM");
    EXPECT_EQ(list[1].Title(), "a.it");
    EXPECT_EQ(list[2].Title(), "b.xm");
    EXPECT_EQ(list[1].path, f.tree.Path("music/a.it"));
    EXPECT_EQ(list[1].digest, DigestOf("a bytes"));
}

struct RowCase
{
    const char* title;
    double seconds;
    int tempo;
    const char* shownTitle;
    const char* length;
    const char* shownTempo;
};

TEST(MusicFolderTest, AnEntryShowsItsTitleLengthAndTempo)
{
    // 59.6 seconds shows as "1:00", which is rounded rather than cut. 3725 seconds stays in
    // minutes as "62:05". An empty or all-blank title falls back to the file name, and a tempo of
    // 0 shows nothing.
    const RowCase cases[] = {
        {"Song", 0.0, 120, "Song", "0:00", "120 BPM"},     {"Song", 59.6, 99, "Song", "1:00", "99 BPM"},
        {"Long", 3725.0, 180, "Long", "62:05", "180 BPM"}, {"", 9.0, 0, "file.mod", "0:09", ""},
        {"   ", 9.0, 0, "file.mod", "0:09", ""},
    };
    for (const RowCase& c : cases)
    {
        ShelfEntry entry;
        entry.fileName = "file.mod";
        entry.facts = ChartTitled(c.title, c.seconds, c.tempo).facts;
        EXPECT_EQ(entry.Title(), c.shownTitle) << c.title;
        EXPECT_EQ(entry.Length(), c.length) << c.seconds;
        EXPECT_EQ(entry.Tempo(), c.shownTempo) << c.tempo;
    }
    // An entry with no facts, as for a file that has no chart yet.
    ShelfEntry uncharted;
    uncharted.fileName = "new.s3m";
    EXPECT_EQ(uncharted.Title(), "new.s3m");
    EXPECT_EQ(uncharted.Length(), "-:--");
    EXPECT_EQ(uncharted.Tempo(), "");
}

TEST(MusicFolderTest, AnUnreadableFileIsListedWithItsProblem)
{
    TempTree tree;
    tree.Write("music/locked.mod", "bytes");
    tree.Write("music/fine.mod", "fine bytes");
    // The reader is injected so one file can fail; the other still goes through SongFile::Read.
    const MusicFolder folder(tree.Path("music"),
                             [](const std::string& path)
                             {
                                 if (path.find("locked") != std::string::npos)
                                     throw SongFileError(path, "permission denied");
                                 return SongFile::Read(path);
                             });
    // The failing file is still listed and sorted by its file name; its problem text carries the
    // path and the cause given by the reader.
    const auto list = folder.List(ChartCache(tree.Path("music/.charts")));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].fileName, "fine.mod");
    EXPECT_TRUE(list[0].problem.empty()) << list[0].problem;
    EXPECT_EQ(list[1].fileName, "locked.mod");
    EXPECT_NE(list[1].problem.find("locked.mod: permission denied"), std::string::npos) << list[1].problem;
}

TEST(MusicFolderTest, ImportCopiesUnderTheFilesName)
{
    Fixture f;
    const std::string source = f.tree.Write("downloads/tune.xm", "tune");
    // The copy's path is returned and the source is left in place.
    const std::string copy = f.folder.Import(source);
    EXPECT_EQ(copy, f.tree.Path("music/tune.xm"));
    EXPECT_EQ(f.tree.Read("music/tune.xm"), "tune");
    EXPECT_EQ(f.tree.Read("downloads/tune.xm"), "tune");
}

TEST(MusicFolderTest, ImportNeverOverwritesAnotherFileOfThatName)
{
    Fixture f;
    f.tree.Write("music/tune.xm", "old tune");
    f.tree.Write("music/tune (2).xm", "second tune");
    const std::string copy = f.folder.Import(f.tree.Write("downloads/tune.xm", "new tune"));
    // "tune.xm" and "tune (2).xm" are both taken, so the counter goes on to (3) and neither
    // existing file is touched.
    EXPECT_EQ(copy, f.tree.Path("music/tune (3).xm"));
    EXPECT_EQ(f.tree.Read("music/tune.xm"), "old tune");
    EXPECT_EQ(f.tree.Read("music/tune (2).xm"), "second tune");
    EXPECT_EQ(f.tree.Read("music/tune (3).xm"), "new tune");
}

TEST(MusicFolderTest, ImportingTheSameBytesAgainTakesTheCopyThereIs)
{
    Fixture f;
    const std::string source = f.tree.Write("downloads/tune.xm", "tune");
    const std::string first = f.folder.Import(source);
    EXPECT_EQ(f.folder.Import(source), first);
    f.tree.Write("music/other (2).mod", "other");
    f.tree.Write("music/other.mod", "something else");
    // "other.mod" holds different bytes, but "other (2).mod" has the same bytes, so that file is
    // returned instead of a new copy being made.
    EXPECT_EQ(f.folder.Import(f.tree.Write("elsewhere/other.mod", "other")), f.tree.Path("music/other (2).mod"));
    // The three files are tune.xm, other.mod and other (2).mod.
    EXPECT_EQ(f.folder.List(f.cache).size(), 3u);
}

TEST(MusicFolderTest, AHiddenFileIsCopiedUnderAShownName)
{
    Fixture f;
    // Leading dots are dropped from the name; a name made only of dots becomes "module". Both
    // copies are listed.
    EXPECT_EQ(f.folder.Import(f.tree.Write("in/.secret.mod", "secret")), f.tree.Path("music/secret.mod"));
    EXPECT_EQ(f.folder.Import(f.tree.Write("in/...", "dots")), f.tree.Path("music/module"));
    EXPECT_EQ(f.folder.List(f.cache).size(), 2u);
}

TEST(MusicFolderTest, AFileAlreadyInTheFolderIsTakenAsItIs)
{
    Fixture f;
    const std::string inside = f.tree.Write("music/here.mod", "here");
    // A file already inside the folder is returned as is, with no second copy.
    EXPECT_EQ(f.folder.Import(inside), inside);
    EXPECT_EQ(f.folder.List(f.cache).size(), 1u);
}

TEST(MusicFolderTest, ImportOfAMissingFileNamesIt)
{
    Fixture f;
    try
    {
        f.folder.Import(f.tree.Path("gone.mod"));
        FAIL() << "no error";
    }
    catch (const SongFileError& error)
    {
        EXPECT_NE(std::string(error.what()).find("gone.mod: there is no such file"), std::string::npos);
    }
    // A failed import leaves no music folder behind.
    EXPECT_FALSE(std::filesystem::exists(f.tree.Path("music")));
}

TEST(MusicFolderTest, ImportOfAFolderIsRefused)
{
    Fixture f;
    f.tree.Write("songs/inside.mod", "x");
    // A directory is refused with a SongFileError, even though it holds a module.
    EXPECT_THROW(f.folder.Import(f.tree.Path("songs")), SongFileError);
}
} // namespace
