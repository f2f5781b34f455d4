/*
 * FindDataRoot and ResolveAgainst are tested here. Each FindDataRoot case builds a scratch prefix
 * with TempTree and passes the executable folder plus a path relative to it. The cases expect the
 * installed folder to be returned when it holds data/global.xml, and the executable folder
 * otherwise. ResolveAgainst is checked through a table of base, path and expected result.
 */
#include "Platform/SystemPaths.h"

#include <gtest/gtest.h>

#include "Platform/TempTree.h"

namespace
{
// The installed data folder relative to the executable folder: with the executable in prefix/bin
// this names prefix/share/zembrala.
constexpr const char* kInstalled = "../share/zembrala";

TEST(FindDataRootTest, AnInstalledProgramFindsItsDataInTheSharedFolder)
{
    TempTree prefix;
    prefix.Write("bin/zembrala", "");
    prefix.Write("share/zembrala/data/global.xml", "<x/>");
    EXPECT_EQ(FindDataRoot(prefix.Path("bin"), kInstalled), prefix.Path("share/zembrala"));
}

TEST(FindDataRootTest, TheInstalledDataWinsOverAFolderBesideTheExecutable)
{
    // /usr/bin may hold anything; the data index must never walk it.
    TempTree prefix;
    // Here the bin folder does hold a data folder, yet the expected answer is still the shared
    // one.
    prefix.Write("bin/data/stray", "");
    prefix.Write("share/zembrala/data/global.xml", "<x/>");
    EXPECT_EQ(FindDataRoot(prefix.Path("bin"), kInstalled), prefix.Path("share/zembrala"));
}

TEST(FindDataRootTest, TheBuildFolderKeepsItsDataNextToTheExecutable)
{
    TempTree build;
    build.Write("dist/zembrala", "");
    build.Write("dist/data/global.xml", "<x/>");
    EXPECT_EQ(FindDataRoot(build.Path("dist"), kInstalled), build.Path("dist"));
}

TEST(FindDataRootTest, ASharedFolderWithoutDataIsNotTheGames)
{
    // Neither bin nor share/zembrala/data is created here, and the answer is still the bin path,
    // so the executable folder comes back without being checked for data.
    TempTree prefix;
    prefix.Write("share/zembrala/readme", "");
    EXPECT_EQ(FindDataRoot(prefix.Path("bin"), kInstalled), prefix.Path("bin"));
}

TEST(FindDataRootTest, NoInstalledFolderMeansTheExecutableDirectory)
{
    TempTree prefix;
    prefix.Write("share/zembrala/data/global.xml", "<x/>");
    // An empty installed path gives the executable folder, even though the shared folder holds
    // data/global.xml.
    EXPECT_EQ(FindDataRoot(prefix.Path("bin"), ""), prefix.Path("bin"));
}

struct ResolveCase
{
    const char* base;
    const char* path;
    const char* expected;
};

class ResolveAgainstTest : public ::testing::TestWithParam<ResolveCase>
{
};

TEST_P(ResolveAgainstTest, RelativePathsJoinTheBase)
{
    const ResolveCase& c = GetParam();
    EXPECT_EQ(ResolveAgainst(c.base, c.path), c.expected);
}

// The cases cover a base with and without a trailing slash (no doubled slash), an absolute path
// that ignores the base, an empty base that leaves the path unchanged, and the root base giving
// "/shot.png".
INSTANTIATE_TEST_SUITE_P(Cases, ResolveAgainstTest,
                         ::testing::Values(ResolveCase{"/home/ana", "shot.png", "/home/ana/shot.png"},
                                           ResolveCase{"/home/ana/", "out/shot.png", "/home/ana/out/shot.png"},
                                           ResolveCase{"/home/ana", "/tmp/shot.png", "/tmp/shot.png"},
                                           ResolveCase{"", "shot.png", "shot.png"},
                                           ResolveCase{"/", "shot.png", "/shot.png"}));
} // namespace
