/*
 * Checks WriteFileAtomically against real files in a temporary tree. A new file is written, an old
 * one is replaced with its permission bits kept, and a failure leaves the old content and no stray
 * temporary file. Failures are raised as os_error, and the message names the path.
 */
#include "Platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "Base/Errors.h"
#include "Platform/TempTree.h"
#include "Support/WriteLimit.h"

using namespace Kestrum;

namespace
{
size_t CountFiles(const std::string& directory)
{
    size_t count = 0;
    // Counts every entry, files and folders alike; a leftover temporary file shows up as one more.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory))
        ++count;
    return count;
}
} // namespace

TEST(AtomicFileTest, WritesANewFileAndReplacesAnOldOne)
{
    TempTree tree;
    const std::string path = tree.Path("profile.dat");
    WriteFileAtomically(path, "first");
    EXPECT_EQ(tree.Read("profile.dat"), "first");
    // Six bytes with an embedded NUL check that the content is written by length, not up to the
    // first zero.
    WriteFileAtomically(path, std::string("sec\0nd", 6));
    EXPECT_EQ(tree.Read("profile.dat"), std::string("sec\0nd", 6));
    EXPECT_EQ(CountFiles(tree.Root()), 1u) << "no temporary file is left behind";
}

TEST(AtomicFileTest, KeepsTheModeOfAReplacedFile)
{
    TempTree tree;
    const std::string path = tree.Write("mode.txt", "x");
    ::chmod(path.c_str(), 0600);
    WriteFileAtomically(path, "y");
    struct stat status;
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(AtomicFileTest, FailedWriteLeavesTheOldFileIntact)
{
    TempTree tree;
    const std::string path = tree.Write("scores/high.txt", "old scores");
    std::string message;
    {
        // A file-size limit makes the write fail half-way, whatever rights the test runs with.
        WriteLimit limit;
        ASSERT_TRUE(limit.IsActive());
        try
        {
            WriteFileAtomically(path, "new scores, longer than the limit");
        }
        catch (const os_error& error)
        {
            message = error.what();
        }
    }

    EXPECT_NE(message.find(path), std::string::npos) << "the error names the file: " << message;
    EXPECT_EQ(tree.Read("scores/high.txt"), "old scores");
    EXPECT_EQ(CountFiles(tree.Path("scores")), 1u) << "the temporary file is removed";
}

TEST(AtomicFileTest, ReplacingAFolderFailsAndCleansUp)
{
    TempTree tree;
    std::filesystem::create_directories(tree.Path("target/inner"));
    EXPECT_THROW(WriteFileAtomically(tree.Path("target"), "data"), os_error);
    EXPECT_TRUE(std::filesystem::is_directory(tree.Path("target/inner")));
    // The root holds only the target folder, so no temporary file remains.
    EXPECT_EQ(CountFiles(tree.Root()), 1u);
}

TEST(AtomicFileTest, MissingFolderIsAnError)
{
    TempTree tree;
    EXPECT_THROW(WriteFileAtomically(tree.Path("no/such/folder/file.txt"), "data"), os_error);
}
