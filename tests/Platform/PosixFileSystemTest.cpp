/*
 * Tests a file system over two directory trees, program data and user data, each built fresh as a
 * temporary tree per test. Start walks the trees into an index from base name to folder, ignoring
 * case and going depth-first. A location given only a name and extension is resolved through that
 * index and gets its directory, name and extension filled in as they are on disk. A location with
 * a folder is checked on disk first and falls back on the index. Paths that would leave a tree are
 * refused, and Open's access bits and creation codes decide what stream, if any, comes back.
 */
#include "Platform/PosixFileSystem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "Base/Errors.h"
#include "Platform/TempTree.h"

using namespace Kestrum;

namespace
{
// program is the data root and user the user-data root; each starts as an empty temporary tree in
// every test.
class PosixFileSystemTest : public ::testing::Test
{
protected:
    TempTree program;
    TempTree user;

    // Lookups by name need Start, since Start builds the index; files written after it are not in
    // the index.
    std::unique_ptr<PosixFileSystem> Started()
    {
        auto fileSystem = std::make_unique<PosixFileSystem>(program.Root(), user.Root());
        fileSystem->Start();
        return fileSystem;
    }

    // Reads from the current position, asking for the stream's size and cutting the string to what
    // was read, so a stream not at its start yields less.
    static std::string ReadAll(IStream& stream)
    {
        std::string text(stream.GetSize(), '\0');
        uint32_t got = 0;
        stream.Read(text.data(), static_cast<uint32_t>(text.size()), &got);
        text.resize(got);
        return text;
    }
};
} // namespace

// "a" is walked before "b", and the later file replaces the earlier in the index, so the name
// resolves to b.
TEST_F(PosixFileSystemTest, SameBaseNameInTwoFoldersResolvesToTheOneWalkedLast)
{
    program.Write("a/level.xml", "first");
    program.Write("b/level.xml", "second");
    auto fileSystem = Started();

    FileLocation location("level", ".xml");
    ASSERT_TRUE(fileSystem->Exists(location));
    // Exists writes the resolved folder back into the location, and Open then uses it.
    EXPECT_EQ(location.directory, "b");
    auto stream = fileSystem->Open(location, AccessRead, OpenExisting);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(ReadAll(*stream), "second");
}

TEST_F(PosixFileSystemTest, WalkOrderIgnoresCaseAndGoesDepthFirst)
{
    // "B" sorts after "a/z" is walked, and the root file after the folder "A" it follows.
    program.Write("A/z/tune.png", "deep");
    program.Write("B/tune.png", "later");
    auto fileSystem = Started();
    FileLocation location("tune", ".png");
    ASSERT_TRUE(fileSystem->Exists(location));
    EXPECT_EQ(location.directory, "B");
}

TEST_F(PosixFileSystemTest, BaseNameWithAnotherExtensionHidesTheEarlierFile)
{
    // The index keys on the base name alone, so options.png, walked later, takes the entry and a
    // search for options.xml by name fails.
    program.Write("a/options.xml", "<resources/>");
    program.Write("b/options.png", "png");
    auto fileSystem = Started();

    FileLocation xml("options", ".xml");
    EXPECT_FALSE(fileSystem->Exists(xml));
    FileLocation png("options", ".png");
    EXPECT_TRUE(fileSystem->Exists(png));
    // Still found with its folder given.
    FileLocation explicitXml(PartitionData, "options", ".xml", "a");
    // With its folder given, the file is checked on disk directly, so the index entry it lost does
    // not matter.
    EXPECT_TRUE(fileSystem->Exists(explicitXml));
}

TEST_F(PosixFileSystemTest, DotFoldersAreNotIndexed)
{
    // Folders whose names start with a dot are skipped, along with everything under them.
    program.Write(".git/objects/secret.xml", "x");
    program.Write(".hidden/deeper/also.xml", "x");
    program.Write("visible/shown.xml", "x");
    auto fileSystem = Started();

    for (const char* name : {"secret", "also"})
    {
        FileLocation location(name, ".xml");
        EXPECT_FALSE(fileSystem->Exists(location)) << name;
    }
    FileLocation shown("shown", ".xml");
    EXPECT_TRUE(fileSystem->Exists(shown));
}

TEST_F(PosixFileSystemTest, ExplicitDirectoryFindsFilesMadeAfterStart)
{
    // The .keep file only makes the folder exist before Start.
    program.Write("config/beatlines/.keep", "");
    auto fileSystem = Started();
    program.Write("config/beatlines/late.xml", "new");

    FileLocation byName("late", ".xml");
    EXPECT_FALSE(fileSystem->Exists(byName)) << "the index reflects the disk at start";
    FileLocation withFolder(PartitionData, "late", ".xml", "config/beatlines");
    EXPECT_TRUE(fileSystem->Exists(withFolder));

    // Stop then Start rebuilds the index from disk, which now holds late.xml.
    fileSystem->Stop();
    fileSystem->Start();
    FileLocation afterRefresh("late", ".xml");
    EXPECT_TRUE(fileSystem->Exists(afterRefresh));
}

TEST_F(PosixFileSystemTest, ExplicitDirectoryFallsBackToTheIndex)
{
    program.Write("images/logo.png", "png");
    auto fileSystem = Started();
    // The given folder holds no logo.png, so the index entry is used and its folder is written
    // back.
    FileLocation location(PartitionData, "logo", ".png", "wrong/folder");
    ASSERT_TRUE(fileSystem->Exists(location));
    EXPECT_EQ(location.directory, "images");
}

TEST_F(PosixFileSystemTest, NamesThatMissByCaseAloneAreFound)
{
    // A case-insensitive hit returns the on-disk spelling in name, extension and directory, so
    // later opens use the real path.
    program.Write("Images/Logo.PNG", "png");
    auto fileSystem = Started();

    FileLocation byName("logo", ".png");
    ASSERT_TRUE(fileSystem->Exists(byName));
    EXPECT_EQ(byName.name, "Logo");
    EXPECT_EQ(byName.extension, ".PNG");
    EXPECT_EQ(byName.directory, "Images");

    // Both name and folder differ in case from the disk, and the explicit path is still matched.
    FileLocation explicitLocation(PartitionData, "LOGO", ".png", "images");
    EXPECT_TRUE(fileSystem->Exists(explicitLocation));
    EXPECT_NE(fileSystem->Open(explicitLocation, AccessRead, OpenExisting), nullptr);
}

TEST_F(PosixFileSystemTest, BackslashesAreReadAsSlashes)
{
    program.Write("config/beatlines/song.xml", "x");
    auto fileSystem = Started();
    // Backslashes become slashes and the trailing separator is dropped, giving config/beatlines.
    FileLocation location(PartitionData, "song", ".xml", "config\\beatlines\\");
    ASSERT_TRUE(fileSystem->Exists(location));
    EXPECT_EQ(location.directory, "config/beatlines");
}

TEST_F(PosixFileSystemTest, PathsLeavingTheTreeAreRefused)
{
    user.Write("outside.xml", "x");
    program.Write("inside/file.xml", "x");
    auto fileSystem = Started();
    const std::string outsideDirectory = user.Root();

    // The first case climbs out of the program root by the user root's folder name, and the second
    // gives the user root as an absolute path. The rest climb with .. in the name or the folder,
    // with either separator.
    const FileLocation cases[] = {
        {PartitionData, "outside", ".xml", "../" + std::filesystem::path(outsideDirectory).filename().string()},
        {PartitionData, "outside", ".xml", outsideDirectory},
        {PartitionData, "../outside", ".xml"},
        {PartitionData, "file", ".xml", "inside/../../x"},
        {PartitionData, "file", ".xml", "inside\\..\\..\\x"},
    };
    // Each location is copied because Exists may rewrite it; reading and creating must both fail.
    for (FileLocation location : cases)
    {
        EXPECT_FALSE(fileSystem->Exists(location)) << location.Describe();
        EXPECT_EQ(fileSystem->Open(location, AccessRead, OpenExisting), nullptr) << location.Describe();
        EXPECT_EQ(fileSystem->Open(location, AccessWrite, CreateAlways), nullptr) << location.Describe();
    }
    // inside/../../x would have reached x/file.xml beside the program root, so nothing may appear
    // there.
    EXPECT_FALSE(std::filesystem::exists(program.Path("../x/file.xml")));
}

TEST_F(PosixFileSystemTest, CreationCodes)
{
    program.Write("data/existing.txt", "old");
    auto fileSystem = Started();

    struct Case
    {
        const char* name;
        int creation;
        bool fileExistsBefore;
        bool opens;
        const char* contentsAfter; // null: no file afterwards
    };
    // CreateAlways makes or truncates, and CreateNew fails on an existing file. OpenAlways opens
    // or makes without truncating, and OpenExisting fails on a missing file and leaves none.
    const Case cases[] = {
        {"always_new", CreateAlways, false, true, ""},
        {"always_old", CreateAlways, true, true, ""},
        {"new_new", CreateNew, false, true, ""},
        {"new_old", CreateNew, true, false, "old"},
        {"openalways_new", OpenAlways, false, true, ""},
        {"openalways_old", OpenAlways, true, true, "old"},
        {"existing_new", OpenExisting, false, false, nullptr},
        {"existing_old", OpenExisting, true, true, "old"},
    };
    for (const Case& c : cases)
    {
        // Each case uses its own file, so no case sees another's result.
        if (c.fileExistsBefore)
            program.Write(std::string("data/") + c.name + ".txt", "old");
        FileLocation location(PartitionData, c.name, ".txt", "data");
        auto stream = fileSystem->Open(location, AccessReadWrite, c.creation);
        EXPECT_EQ(stream != nullptr, c.opens) << c.name;
        // Closing the stream first lets the disk check see the file as Open left it.
        stream.reset();
        const std::string path = program.Path(std::string("data/") + c.name + ".txt");
        EXPECT_EQ(std::filesystem::exists(path), c.contentsAfter != nullptr) << c.name;
        if (c.contentsAfter != nullptr)
        {
            EXPECT_EQ(program.Read(std::string("data/") + c.name + ".txt"), c.contentsAfter) << c.name;
        }
    }
}

TEST_F(PosixFileSystemTest, CreatingWithoutDirectoryUsesTheRoot)
{
    auto fileSystem = Started();
    FileLocation location("fresh", ".txt");
    // With no folder and no index entry, the new file is made at the program root.
    auto stream = fileSystem->Open(location, AccessWrite, OpenAlways);
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(std::filesystem::exists(program.Path("fresh.txt")));
}

TEST_F(PosixFileSystemTest, AccessFlagsFollowTheAccessBits)
{
    program.Write("file.bin", "abc");
    auto fileSystem = Started();
    struct Case
    {
        int access;
        bool canRead;
        bool canWrite;
    };
    // A zero mask and the value 4 carry neither access bit: the existing file still opens, but the
    // stream can neither read nor write.
    for (const Case& c : {Case{AccessRead, true, false}, Case{AccessWrite, false, true},
                          Case{AccessReadWrite, true, true}, Case{7 & ~7, false, false}, Case{4, false, false}})
    {
        FileLocation location("file", ".bin");
        auto stream = fileSystem->Open(location, c.access, OpenExisting);
        ASSERT_NE(stream, nullptr) << c.access;
        EXPECT_EQ(stream->CanRead(), c.canRead) << c.access;
        EXPECT_EQ(stream->CanWrite(), c.canWrite) << c.access;
        char byte = 0;
        // Read returns the count it read, so one byte comes back only when reading is allowed.
        EXPECT_EQ(stream->Read(&byte, 1) == 1, c.canRead) << c.access;
    }
}

TEST_F(PosixFileSystemTest, StreamReadWriteSeekAndTell)
{
    auto fileSystem = Started();
    FileLocation location("stream", ".bin");
    auto stream = fileSystem->Open(location, AccessReadWrite, CreateAlways);
    ASSERT_NE(stream, nullptr);
    uint32_t written = 0;
    // The write leaves the position at the end, so IsAtEnd holds right after it.
    EXPECT_EQ(stream->Write("0123456789", 10, &written), 10u);
    EXPECT_EQ(written, 10u);
    EXPECT_EQ(stream->GetSize(), 10u);
    EXPECT_TRUE(stream->IsAtEnd());
    EXPECT_TRUE(stream->CanSeek());

    EXPECT_EQ(stream->Seek(5, 3), 3u) << "an unknown origin seeks from the start";
    // From position 3, moving two forward gives 5; from the end of ten bytes, -1 gives 9.
    EXPECT_EQ(stream->Seek(SeekFromCurrent, 2), 5u);
    EXPECT_EQ(stream->Seek(SeekFromEnd, -1), 9u);
    EXPECT_EQ(stream->Tell(), 9u);
    stream->Seek(SeekFromStart, 4);
    char buffer[16] = {};
    uint32_t got = 99;
    // From position 4 only six of the sixteen bytes asked for remain, and got reports the same
    // count.
    EXPECT_EQ(stream->Read(buffer, sizeof buffer, &got), 6u);
    EXPECT_EQ(got, 6u);
    EXPECT_EQ(std::string(buffer, 6), "456789");
    // At the end Read returns 0 and sets got to 0 rather than leaving it unchanged.
    EXPECT_EQ(stream->Read(buffer, 4, &got), 0u);
    EXPECT_EQ(got, 0u);
    EXPECT_FALSE(stream->HasReadOptimized());
    // This stream has no optimized read, so asking for one throws engine_error instead of
    // returning data.
    EXPECT_THROW(stream->ReadOptimized(4), engine_error);
}

TEST_F(PosixFileSystemTest, ReadOnlyStreamRefusesWrites)
{
    program.Write("ro.txt", "abc");
    auto fileSystem = Started();
    FileLocation location("ro", ".txt");
    auto stream = fileSystem->Open(location, AccessRead, OpenExisting);
    ASSERT_NE(stream, nullptr);
    uint32_t written = 7;
    // A refused write returns 0, sets written to 0 and leaves the contents as they were.
    EXPECT_EQ(stream->Write("x", 1, &written), 0u);
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(ReadAll(*stream), "abc");
}

TEST_F(PosixFileSystemTest, UserBeatLinesWinOverProgramData)
{
    // The user's config/beatlines folder is indexed with the data, and its song1.xml wins over the
    // shipped one; profiles belongs to user data only.
    program.Write("data/beatlines/song1.xml", "shipped");
    user.Write("config/beatlines/song1.xml", "edited");
    user.Write("profiles/song2.xml", "not data");
    auto fileSystem = Started();

    FileLocation location("song1", ".xml");
    auto stream = fileSystem->Open(location, AccessRead, OpenExisting);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(ReadAll(*stream), "edited");
    EXPECT_EQ(location.directory, "config/beatlines");

    FileLocation elsewhere("song2", ".xml");
    EXPECT_FALSE(fileSystem->Exists(elsewhere)) << "only the beat-line folder joins the data index";
    // Looked up under the user partition, the name resolves to profiles.
    FileLocation userFile(PartitionUserData, "song2", ".xml");
    EXPECT_TRUE(fileSystem->Exists(userFile));
    EXPECT_EQ(userFile.directory, "profiles");
}

TEST_F(PosixFileSystemTest, NumbersWithoutPartitionsFindNothing)
{
    program.Write("x.txt", "x");
    auto fileSystem = Started();
    // 2, 4 and -1 name no partition: lookups fail, Open returns null even with OpenAlways, and
    // GetRoot gives an empty string.
    for (int number : {2, 4, -1})
    {
        FileLocation location(number, "x", ".txt");
        EXPECT_FALSE(fileSystem->Exists(location));
        EXPECT_EQ(fileSystem->Open(location, AccessRead, OpenAlways), nullptr);
        EXPECT_EQ(fileSystem->GetRoot(number), "");
    }
    // After Stop, a name-only lookup finds nothing.
    fileSystem->Stop();
    FileLocation location("x", ".txt");
    EXPECT_FALSE(fileSystem->Exists(location));
}

TEST_F(PosixFileSystemTest, FoldersAreNotOpenedAsFiles)
{
    // A folder named like a file is neither found as that file nor opened or created over.
    std::filesystem::create_directories(program.Path("thing.xml"));
    auto fileSystem = Started();
    FileLocation location("thing", ".xml");
    EXPECT_FALSE(fileSystem->Exists(location));
    EXPECT_EQ(fileSystem->Open(location, AccessRead, OpenAlways), nullptr);
}

TEST_F(PosixFileSystemTest, GetPathNamesTheFileForWriters)
{
    user.Write("scores/.keep", "");
    auto fileSystem = Started();
    EXPECT_EQ(fileSystem->GetRoot(PartitionUserData), user.Root());
    // The folder is given as Scores but only scores exists, and GetPath returns the on-disk
    // spelling under the user root.
    FileLocation location(PartitionUserData, "hi", ".txt", "Scores");
    EXPECT_EQ(fileSystem->GetPath(location), user.Path("scores/hi.txt"));
}
