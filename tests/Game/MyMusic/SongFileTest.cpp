/*
 * These tests check that SongFile::Read returns a file's bytes whole, including embedded zero
 * bytes. A missing path, a directory or a file over kMaxBytes raises a SongFileError whose message
 * starts with the path and a colon, followed by the cause.
 */
#include "Game/MyMusic/SongFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Platform/TempTree.h"

TEST(SongFile, ReadsAFileWholeAndNamesItWhenItCannot)
{
    TempTree tree;
    const std::string folder = tree.Path("songs");
    std::filesystem::create_directories(folder);
    const std::string song = folder + "/tune.mod";
    std::ofstream(song, std::ios::binary) << std::string("M.K.\0\x01\x02", 7);
    EXPECT_EQ(SongFile::Read(song), std::string("M.K.\0\x01\x02", 7));

    // A file larger than any module, without writing its bytes.
    const std::string huge = folder + "/huge.it";
    std::ofstream(huge).close();
    // resize_file makes the file one byte over the limit without writing any content.
    std::filesystem::resize_file(huge, SongFile::kMaxBytes + 1);

    struct Case
    {
        std::string path;
        const char* cause;
    };
    const Case cases[] = {
        {folder + "/missing.xm", "there is no such file"},
        {folder, "this is not a file"},
        {huge, "larger than 64 MB"},
    };
    for (const Case& c : cases)
    {
        try
        {
            SongFile::Read(c.path);
            ADD_FAILURE() << c.path << " was read";
        }
        catch (const SongFileError& error)
        {
            const std::string message = error.what();
            // rfind starting at position 0 returns 0 only when the message begins with "path: ".
            EXPECT_EQ(message.rfind(c.path + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.cause), std::string::npos) << message;
        }
    }
}
