/*
 * Tests the log error watch. IsErrorLine and NamesAFile judge single lines. LogErrorWatch reads a
 * log from its path and joins a multi-line exception report into one entry. An entry is returned
 * only once the next one has begun, or when TakeNewErrors is called with true.
 */
#include "Game/Script/LogErrorWatch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
TEST(LogErrorWatchTest, ErrorsAreToldFromOtherLinesAndByWhetherTheyNameAFile)
{
    struct Case
    {
        const char* line;
        bool error;
        bool namesAFile;
    };
    // The cases show that a line may name a file without being an error, as the field warning
    // does, and that an error need not name a file.
    const Case cases[] = {
        {"Loading: done", false, false},
        {"*** Modes on stack: 2", false, false},
        {"The scene layout 'PauseLayout' is missing: the pause menu closes.", true, false},
        {"Resource file not found: data/menus/pause.xml", true, true},
        {"levels_1.xml (line 3): clickWindowMS=\"30000000000\" does not fit its field", false, true},
        {"Could not save to /tmp/u/config/beatlines/x_bl.xml", true, true},
        {"Exception: invalid frame index 7", true, false},
        {"Failed to create the 3D device: drawing in software", false, false},
        {"Invalidating all textures.", false, false},
    };
    for (const Case& test : cases)
    {
        EXPECT_EQ(IsErrorLine(test.line), test.error) << test.line;
        EXPECT_EQ(NamesAFile(test.line), test.namesAFile) << test.line;
    }
}

TEST(LogErrorWatchTest, AnExceptionsReportIsOneEntryJudgedByItsMessage)
{
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "exception_log.txt").string();
    // Three reports are written, each an "Exception" line followed by tab-indented File, Line and
    // Message lines. Only the second report's message counts as an error.
    std::ofstream(path) << "Exception\n\tFile:\t../Source/Graphics/CDisplay.cpp\n\tLine:\t235\n"
                           "\tMessage:\tCould not create the 3D device (code 0xfffffffa)\n"
                           "Exception\n\tFile:\t../Source/Game/Play/GameMode.cpp\n\tLine:\t90\n"
                           "\tMessage:\tThe frame index 7 is out of range\n"
                           "Exception\n\tFile:\t../Source/Base/XMLParser.cpp\n\tLine:\t12\n"
                           "\tMessage:\tlevels_1.xml is not well-formed\n";
    LogErrorWatch watch(path);
    // The last entry may go on: it is judged when the next starts or at the end.
    EXPECT_EQ(watch.TakeNewErrors(),
              std::vector<std::string>{"Exception File:\t../Source/Game/Play/GameMode.cpp Line:\t90 "
                                       "Message:\tThe frame index 7 is out of range"});
    // With true the last, still open entry is judged. Its message is not an error, so nothing
    // comes back.
    EXPECT_TRUE(watch.TakeNewErrors(true).empty());
    std::filesystem::remove(path);
}

TEST(LogErrorWatchTest, OnlyCompleteNewLinesAreRead)
{
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "watch_log.txt").string();
    std::ofstream(path) << "Error: the old one\n";
    LogErrorWatch watch(path);
    // The watch reads the file from its start, so a line already there when it was made is
    // returned too.
    EXPECT_EQ(watch.TakeNewErrors(true), std::vector<std::string>{"Error: the old one"});
    std::ofstream(path, std::ios::app) << "fine\nError: half";
    // "Error: half" has no newline yet, so it is not read.
    EXPECT_TRUE(watch.TakeNewErrors().empty());
    std::ofstream(path, std::ios::app) << " a line\n";
    // The line is now complete, but the entry could still go on until another line starts.
    EXPECT_TRUE(watch.TakeNewErrors().empty()) << "judged before the entry was complete";
    std::ofstream(path, std::ios::app) << "next\n";
    // "next" begins a new entry, so the finished one is judged and returned whole, joined from
    // both writes.
    EXPECT_EQ(watch.TakeNewErrors(), std::vector<std::string>{"Error: half a line"});
    EXPECT_TRUE(watch.TakeNewErrors(true).empty());
    std::filesystem::remove(path);
}
} // namespace
