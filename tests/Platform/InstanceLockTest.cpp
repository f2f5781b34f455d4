/*
 * Tests a lock on a named file that admits one holder at a time, both across objects and across
 * processes, and lets go on Release or on destruction. Each test gets its own temporary directory,
 * removed afterwards.
 */
#include "Platform/InstanceLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
class InstanceLockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test name keep parallel runs and separate tests from sharing a
        // lock file.
        directory =
            std::filesystem::temp_directory_path() / ("h1-lock-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(directory);
        path = (directory / "Game1.0.lock").string();
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    std::filesystem::path directory;
    std::string path;
};

TEST_F(InstanceLockTest, TheFirstHolderWinsUntilItReleases)
{
    InstanceLock first;
    InstanceLock second;
    ASSERT_TRUE(first.Acquire(path));
    std::string error = "untouched";
    // A lock already held gives false but leaves the error empty, which tells "someone else has
    // it" apart from a failure.
    EXPECT_FALSE(second.Acquire(path, &error));
    EXPECT_EQ(error, "") << "a held lock is not an error";
    first.Release();
    EXPECT_TRUE(second.Acquire(path));
}

TEST_F(InstanceLockTest, AnotherProcessSeesTheLockHeld)
{
    InstanceLock lock;
    ASSERT_TRUE(lock.Acquire(path));
    // The child exits with 0 when its Acquire fails, so an exit status of 0 means it saw the lock
    // held.
    const pid_t child = fork();
    if (child == 0)
    {
        InstanceLock other;
        _exit(other.Acquire(path) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(InstanceLockTest, ALockFileThatCannotBeMadeIsReported)
{
    // A plain file where a folder is needed makes the lock file impossible to create, and the
    // error must name that path.
    std::ofstream(directory / "file") << "x";
    InstanceLock lock;
    std::string error;
    const std::string badPath = (directory / "file" / "x.lock").string();
    EXPECT_FALSE(lock.Acquire(badPath, &error));
    EXPECT_NE(error.find(badPath), std::string::npos);
    EXPECT_FALSE(lock.IsHeld());
}

TEST_F(InstanceLockTest, DestroyingTheHolderReleases)
{
    {
        InstanceLock lock;
        ASSERT_TRUE(lock.Acquire(path));
    }
    InstanceLock again;
    EXPECT_TRUE(again.Acquire(path));
}
} // namespace
