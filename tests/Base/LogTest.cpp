/*
 * Checks that LOG returns the length of what it formats, and that lines logged before OpenLogFile
 * are kept and written once the file opens. Also checks that a message of 1023 characters is
 * written while one of 1024 is left out entirely.
 */
#include "Base/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

TEST(Log, KeepsEarlyLinesUntilTheFileOpensAndDropsOverLongMessagesWhole)
{
    const std::string path = ::testing::TempDir() + "/log_test.txt";
    // "early 1\n" is 8 characters, and it is counted even though no file is open yet.
    EXPECT_EQ(LOG("early %d\n", 1), 8);
    ASSERT_TRUE(OpenLogFile(path));

    const std::string fits(1023, 'a');
    const std::string tooLong(1024, 'b');
    EXPECT_EQ(LOG("%s", fits.c_str()), 1023);
    // The full length 1024 is returned, although nothing of this message reaches the file.
    EXPECT_EQ(LOG("%s", tooLong.c_str()), 1024);
    LOG("\nlast\n");
    CloseLogFile();

    EXPECT_EQ(ReadAll(path), "early 1\n" + fits + "\nlast\n");
    std::remove(path.c_str());
}
